/*
 * Cuts a store's records into pages and shows one at a time under a strip of page buttons.
 * configure keeps the settings, built assembles the parts from them, and onData picks the first
 * page to show. Button clicks and swipes both end in selectPage, which clears the old page and
 * calls renderData to fill the content, rebuild the strip and scroll to the top. curPageIndex_ is
 * the state they share, and variants fill in the content through populateList and renderItemData.
 */
#include "ui/paging/PagingPanelAbstract.h"

#include <cmath>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Loop.h"
#include "ui/base/UiConfig.h"
#include "ui/interaction/SwipeInteraction.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/paging/PageButton.h"
#include "ui/paging/PageContainerPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

PagingPanelAbstract::~PagingPanelAbstract() = default;

void PagingPanelAbstract::configure(const Config& config) {
  DataPanel::configure(config);
  // Zero or less keeps the default of 5, so pageSize_ can't be 0 where lastPageIndex and
  // buildStrip divide by it.
  if (config.pageSize > 0) pageSize_ = config.pageSize;
  defaultPageIndex_ = config.defaultPageIndex;
  defaultToLastPage_ = config.defaultToLastPage;
  lightTheme_ = config.lightTheme;
  noScroller_ = config.noScroller;
  nonInteractiveContent_ = config.nonInteractiveContent;
  scrollBar_ = config.scrollBar;
}

// The page area holds the subclass's content panel, so it is made once that panel exists.
void PagingPanelAbstract::built() {
  DataPanel::built();
  auto content = createContainerPanel();
  Panel::Config area;
  if (!noScroller_) {
    ScrollableLayout::Config scroll;
    scroll.item = content;
    scroll.nonInteractiveContent = nonInteractiveContent_;
    // The scroll bar passes to the scroller, and the panel keeps no reference to it afterwards.
    scroll.scrollBar = std::exchange(scrollBar_, nullptr);
    scroller_ = ScrollableLayout::create(scroll);
    area.item = scroller_;
  } else {
    area.item = content;
  }
  pageContainer_ = PageContainerPanel::create(area);

  ListLayout::Config strip;
  strip.horizontal = true;
  strip.middle = true;
  strip.center = true;
  strip.marginInside = 5;
  pageButtonsList_ = ListLayout::create(strip);

  Region::Config north;
  north.type = "north";
  north.height = UiConfig::PAGE_REGION_FILTER_HEIGHT();
  north.item = pageButtonsList_;
  Region::Config center;
  center.type = "center";
  center.item = pageContainer_;
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {north, center};
  regions_ = RegionLayout::create(layout);
  setItem(regions_);

  // The page follows the finger; after a turn it glides back once the new page is in place.
  SwipeInteraction::Config gesture;
  gesture.target = pageContainer_->graphic();
  gesture.visualFeedbackTarget = pageContainer_->graphic();
  gesture.holdVfRetrunAnimation = true;
  swipe_ = SwipeInteraction::create(gesture);
  // The panel owns the swipe, and the swipe owns these handlers; a strong pointer in them would
  // form a cycle that keeps both alive.
  std::weak_ptr<PagingPanelAbstract> weak = selfAs<PagingPanelAbstract>();
  auto turn = [weak](bool towardsNext) {
    return Callback([weak, towardsNext](const Args&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->swiped(towardsNext);
    });
  };
  // A swipe to the left pulls the following page into view, so it counts as towards the next page.
  swipe_->callbackManager().bind("left", turn(true));
  swipe_->callbackManager().bind("right", turn(false));
}

// With 11 records and a page size of 5, 11 / 5 = 2.2 rounds up to 3 pages, so the last index is 2.
// A missing store gives the same -1 as an empty one.
int PagingPanelAbstract::lastPageIndex() const {
  int length = store() ? store()->length() : -1;
  if (length <= 0) return -1;
  return static_cast<int>(std::ceil(static_cast<double>(length) / pageSize_)) - 1;
}

// Indexes come out ascending and without duplicates, because each one is tested once against all
// three conditions. For 12 pages with 5 as the current one the result is 0 to 7 and 9 to 11; only
// 8 is left out. Six pages or fewer are all shown.
std::vector<int> PagingPanelAbstract::visiblePages(int pages, int current) {
  std::vector<int> shown;
  for (int i = 0; i < pages; ++i)
    if (std::abs(i - current) <= 2 || i <= 2 || i >= pages - 3) shown.push_back(i);
  return shown;
}

// The index is set before renderData, which reads it both to cut the page and to mark the active
// button. clearData comes between them so that the old page's content is gone before the new one
// is added.
void PagingPanelAbstract::selectPage(int index) {
  curPageIndex_ = index;
  clearData();
  renderData();
}

// On the first or last page a swipe outwards turns nothing, but the return animation still runs,
// because the page has already been dragged away from its place.
void PagingPanelAbstract::swiped(bool towardsNext) {
  if (towardsNext && curPageIndex_ < lastPageIndex())
    selectPage(curPageIndex_ + 1);
  else if (!towardsNext && curPageIndex_ > 0)
    selectPage(curPageIndex_ - 1);
  // The return step waits until the turn's handlers have run.
  Loop::main().defer([weak = std::weak_ptr<PagingPanelAbstract>(selfAs<PagingPanelAbstract>())] {
    // The panel may be torn down before the deferred step runs; teardown also empties swipe_, so
    // both are checked again here.
    auto self = weak.lock();
    if (self && !self->destroyed() && self->swipe_) self->swipe_->doReturnAnimation();
  });
}

void PagingPanelAbstract::render() {
  regions_->renderTo(graphic());
  DataPanel::render();
}

void PagingPanelAbstract::onData() {
  // New data goes back to the default page, whichever page was open. The index is set before the
  // base handler, so that any rendering it starts already uses it.
  curPageIndex_ = defaultToLastPage_ ? lastPageIndex() : defaultPageIndex_;
  DataPanel::onData();
}

// Without a store, with an index of -1 or with one past the end, the page stays an empty array and
// populateList is still called with it.
void PagingPanelAbstract::renderData() {
  const Json& rows = store() ? store()->getData() : Json();
  Json page = Json::array();
  if (rows.is_array() && curPageIndex_ >= 0) {
    // With 12 rows and a page size of 5, page 2 begins at row 10 and takes rows 10 and 11; the i <
    // rows.size() test ends the short last page.
    std::size_t begin = static_cast<std::size_t>(curPageIndex_) * pageSize_;
    for (std::size_t i = begin; i < rows.size() && i < begin + pageSize_; ++i) page.push_back(rows[i]);
  }
  populateList(page);
  buildStrip();
  renderItemData();
  // A new page starts at its top, not at the offset the previous one was scrolled to.
  if (scroller_) scroller_->scrollTo(0);
  DataPanel::renderData();
}

// The whole strip is made anew at each call, because both the set of visible pages and the active
// button depend on the current page.
void PagingPanelAbstract::buildStrip() {
  pageButtonsList_->disposeAll();
  // A negative store length counts as 0, which gives no pages and an empty strip.
  itemsLength_ = std::max(store() ? store()->length() : 0, 0);
  int pages = static_cast<int>(std::ceil(static_cast<double>(itemsLength_) / pageSize_));
  Layout::Items buttons;
  std::weak_ptr<PagingPanelAbstract> weak = selfAs<PagingPanelAbstract>();
  for (int index : visiblePages(pages, curPageIndex_)) {
    PageButton::Config config;
    config.pageIndex = index;
    config.active = index == curPageIndex_;
    if (lightTheme_) config.activeFilterColor = 0xFFFFFF;
    config.click = [weak, index](const std::shared_ptr<Button>&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->selectPage(index);
    };
    auto button = PageButton::create(config);
    button->setHeight(UiConfig::PAGE_REGION_FILTER_HEIGHT());
    // Named by the number it shows, so a scripted player can turn to a page.
    if (button->graphic()) button->graphic()->setName("pageButton" + std::to_string(index + 1));
    buttons.push_back(button);
  }
  pageButtonsList_->setList(buttons);
  pageButtonsList_->doLayout();
}

void PagingPanelAbstract::teardown() {
  // swipe_ is emptied before destroy runs, so nothing called from destroy can reach the swipe
  // through the panel.
  if (auto swipe = std::exchange(swipe_, nullptr)) swipe->destroy();
  pageContainer_.reset();
  pageButtonsList_.reset();
  scroller_.reset();
  regions_.reset();
  DataPanel::teardown();
}

}  // namespace qv
