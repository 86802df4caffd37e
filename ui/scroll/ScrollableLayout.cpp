/*
 * Joins a scroll area and a scroll bar around one content item and keeps their offsets equal. A
 * bar change goes to the area as a percentage, and an area pan comes back to the bar as fresh
 * sizes and percentage through moveBarToArea, which raises no bar change and so ends the round
 * trip. Size changes pass through refreshScrollState, which measures the content again and clamps
 * the offset. The links between the two exist from render until clean or teardown.
 */
#include "ui/scroll/ScrollableLayout.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ScrollableLayout> ScrollableLayout::create(const Config& config) {
  return make<ScrollableLayout>(config);
}

ScrollableLayout::~ScrollableLayout() = default;

void ScrollableLayout::configure(const Config& config) {
  Panel::configure(config);
  // A fractional gap is ignored, not rounded: 7.5 leaves the default of 5.
  if (config.marginInside && std::trunc(*config.marginInside) == *config.marginInside)
    marginInside_ = *config.marginInside;
  horizontal_ = config.horizontal;
  nonInteractive_ = config.nonInteractiveContent;
  auto areaClip = config.scrollArea;
  auto barClip = config.scrollBar;
  // A movieClip replaces both separate clips, even when it has no child of the expected name.
  if (config.movieClip) {
    areaClip = config.movieClip->getChild<DisplayObjectContainer>("area");
    barClip = config.movieClip->getChild<DisplayObjectContainer>("scroller");
  }
  scrollArea_ = ScrollArea::create({.layout = weak_from_this(),
                                    .horizontal = horizontal_,
                                    .contentClip = areaClip,
                                    .nonInteractiveContent = nonInteractive_});
  scrollBar_ = ScrollBar::create({.horizontal = horizontal_, .scrollClip = barClip});
}

// The item gets its size across the scroll axis before it is laid out, and update measures its
// length only after that.
void ScrollableLayout::addScrollContent(const std::shared_ptr<Component>& component) {
  setItem(component);
  sizeContent();
  component->doLayoutTo(content());
  update(nullptr);
}

void ScrollableLayout::scrollTo(double percentage) {
  scrollBar_->scrollTo(percentage);
}

// The scroll state is refreshed first, so Panel::update runs with the bar and the offset already
// adjusted.
void ScrollableLayout::update(ComponentEvent* event) {
  refreshScrollState();
  Panel::update(event);
}

// The bar takes its thickness from one side and the area gets the rest, less the gap. Vertical,
// 300 wide, margins 10, bar 15, gap 5: the bar stands at 275, the area runs from 10 for 260 units
// to 270, and 5 stay free between them.
void ScrollableLayout::doSize() {
  const Insets& m = margin();
  double w = width(), h = height(), t = scrollBar_->thickness();
  scrollArea_->x = m.left;
  scrollArea_->y = m.top;
  scrollBar_->x = horizontal_ ? m.left : w - t - m.right;
  scrollBar_->y = horizontal_ ? h - t - m.bottom : m.top;
  if (horizontal_) {
    scrollBar_->width = w - m.right - m.left;
    scrollArea_->width = w - m.right - m.left;
    scrollArea_->height = h - t - marginInside_ - m.top - m.bottom;
  } else {
    scrollBar_->height = h - m.top - m.bottom;
    scrollArea_->width = w - t - marginInside_ - m.right - m.left;
    scrollArea_->height = h - m.top - m.bottom;
  }
  scrollArea_->doSize();
  scrollBar_->doSize();
  sizeContent();
}

// Only the size across the scroll axis is imposed; the length along it stays the item's own, which
// is what there is to scroll.
void ScrollableLayout::sizeContent() {
  if (!item()) return;
  item()->setX(padding().left);
  item()->setY(padding().top);
  if (horizontal_)
    item()->setHeight(scrollArea_->height);
  else
    item()->setWidth(scrollArea_->width);
  item()->doSize();
}

void ScrollableLayout::doWrap() {
  if (!item()) return;
  item()->doWrap();
  refreshScrollState();
}

// The order matters: the old snapshot and background go before the content is measured, the
// background is drawn again after it, and a new snapshot is taken only while the layout is on
// display. Clamping comes last, since content that shrank may leave the old offset out of range.
// During a pan all of this is skipped, so the drag keeps its snapshot.
void ScrollableLayout::refreshScrollState() {
  if (destroyed() || scrollArea_->pan()) return;
  scrollArea_->clearCache();
  scrollArea_->clearHolderBackground();
  moveBarToArea();
  scrollArea_->renderHolderBackground();
  if (nonInteractive_ && rendered() && !cleaned()) scrollArea_->cacheContentAsBitmap();
  scrollArea_->calculatePan();
}

void ScrollableLayout::moveBarToArea() {
  scrollBar_->contentUpdate({.width = scrollArea_->width,
                             .height = scrollArea_->height,
                             .contentWidth = scrollArea_->contentWidth(),
                             .contentHeight = scrollArea_->contentHeight(),
                             .scrollPercentage = scrollArea_->scrollPercentage()});
}

void ScrollableLayout::render() {
  // An owner's render clears its items' dirty marks before it renders them: a content never
  // drawn is drawn all the same.
  if (item() && (item()->renderDirty() || !item()->rendered())) item()->renderTo(content());
  scrollBar_->renderTo(graphic());
  scrollArea_->renderTo(graphic());
  Panel::render();
  attachLinks();
  if (item()) {
    // Sent after attachLinks, so whatever the notice sets off finds the bar and the area already
    // connected.
    ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
    item()->dispatchEvent(notice);
  }
}

// The active() checks let render run repeatedly without adding a second handler, which would run
// the "scroll" callback twice as often.
void ScrollableLayout::attachLinks() {
  auto weak = std::weak_ptr<ScrollableLayout>(selfAs<ScrollableLayout>());
  if (!barChange_.active())
    barChange_ = scrollBar_->on(ComponentEvent::ON_SCROLL_BAR_CHANGE, weak,
                                [](ScrollableLayout& self, ComponentEvent& e) {
                                  // While the content is being panned the area leads, and the
                                  // bar's percentage is not applied to it.
                                  if (!self.scrollArea_->pan())
                                    self.scrollArea_->barUpdate(e.params.getNumber("scrollPercentage"));
                                  self.callbackManager().execute("scroll", {Value(self.selfAs<Component>())});
                                });
  if (!areaPan_.active())
    areaPan_ = scrollArea_->on(ComponentEvent::ON_SCROLL_AREA_PAN, weak,
                               [](ScrollableLayout& self, ComponentEvent&) {
                                 self.moveBarToArea();
                                 self.callbackManager().execute("scroll", {Value(self.selfAs<Component>())});
                               });
  if (!wheel_.active())
    wheel_ = graphic()->on(MouseEvent::kMouseWheel, weak, [](ScrollableLayout& self, MouseEvent& e) {
      // Only the sign of the delta counts: a positive one moves towards the start, and deltas of 1
      // and 3 both move the bar 5 steps, or 25 content units.
      self.scrollBar_->offsetTo(-e.delta(), kWheelSteps);
    });
}

void ScrollableLayout::detachLinks() {
  barChange_.cancel();
  areaPan_.cancel();
  wheel_.cancel();
}

void ScrollableLayout::clean() {
  detachLinks();
  scrollBar_->cleanFrom(graphic());
  scrollArea_->cleanFrom(graphic());
  Panel::clean();
}

// The area and the bar are destroyed after Panel::teardown, so code it runs can still use them.
// The null checks cover a layout torn down before configure has created them.
void ScrollableLayout::teardown() {
  detachLinks();
  Panel::teardown();
  if (scrollArea_) scrollArea_->destroy();
  if (scrollBar_) scrollBar_->destroy();
}

}  // namespace qv
