/*
 * Takes a choice page from request to window in asynchronous steps. displayPage() prepares the
 * request and opens the progress window, whose opening sends it; loaded() turns the rows into
 * records, preload() fetches their pictures and renderWindow() closes the progress window and lets
 * WindowPage show the page. Subclasses supply the request, the record type, the panel regions and
 * what a choice does. The callbacks hold the page weakly and do nothing once gone() is true, as
 * replies and downloads can arrive after it closes.
 */
#include "heroes/creation/RecordChoicePage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "game/reference/Race.h"
#include "heroes/creation/RaceSelectPanel.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/RegionAt.h"
#include "ui/layout/RegionLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/FullScreenWindow.h"

namespace qv {

namespace {
// No reply makes more panels than a screen can hold.
constexpr std::size_t kMaxRecords = 12;
constexpr double kFootHeight = 24;
}  // namespace

RecordChoicePage::RecordChoicePage(const Config& config) : WindowPage(config) {
  redirect_ = params().getString("redirectOnHeroCreate");
}

// One source shared by all pages of this kind. makeWindow() copies it into each panel, so a change
// reaches only panels made afterwards; while it is empty, each RaceAvatar makes its own.
RaceAvatar::Random& RecordChoicePage::random() {
  static RaceAvatar::Random source;
  return source;
}

void RecordChoicePage::displayPage() {
  const Load call = load();
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<RecordChoicePage>(weak.lock());
    return page && !page->gone() ? page : nullptr;
  };
  RpcPool::Config batch;
  batch.rpcs.push_back(
      {.procedure = call.procedure, .params = call.params, .success = [self](RpcEvent& event) {
         if (auto page = self()) page->loaded(event.data);
       }});
  // Reached on success and failure alike: a failed load shows no panels.
  batch.complete = [self](RpcEvent&) {
    if (auto page = self()) page->preload();
  };
  // The pool must be stored before the progress window is rendered, because onOpen sends the
  // request through pool_.
  pool_ = RpcPool::create(std::move(batch));
  ProgressWindow::Config progress;
  auto library = AppManager::managers().get<ImageLibrary>();
  if (library && library->imageLoader())
    progress.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress.onOpen = Callback([self] {
    if (auto page = self(); page && page->pool_) page->pool_->request();
  });
  loading_ = ProgressWindow::create(progress);
  loading_->render();
}

// The old records go first, so a reply that is not an array leaves none. Rows that are not objects
// are skipped without using up a place: of 15 valid rows the first 12 are kept.
void RecordChoicePage::loaded(const Json& rows) {
  records_.clear();
  if (!rows.is_array()) return;
  for (const auto& row : rows)
    if (row.is_object() && records_.size() < kMaxRecords) records_.push_back(record(row));
}

void RecordChoicePage::preload() {
  std::vector<std::string> paths;
  for (const auto& record : records_)
    for (const auto& path : record->getImageUrls())
      if (!path.empty()) paths.push_back(path);
  auto library = AppManager::managers().get<ImageLibrary>();
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto render = [weak] {
    auto page = std::static_pointer_cast<RecordChoicePage>(weak.lock());
    if (page && !page->gone()) page->renderWindow();
  };
  // With nothing to download the window is shown at once; otherwise the same callback waits for
  // loadMore().
  if (!library || paths.empty()) {
    render();
    return;
  }
  library->loadMore(paths, render);
}

void RecordChoicePage::renderWindow() {
  closeLoading();
  WindowPage::displayPage();
}

std::shared_ptr<Window> RecordChoicePage::makeWindow() {
  WindowHeader::Config header;
  header.header = ClipUtil::languageText(kHeader);
  header.description = ClipUtil::languageText(descriptionKey());
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions.push_back(regionAt("north", {}, 45, WindowHeader::create(header)));
  // An empty foot keeps the panels clear of the lobby's feedback and version bars, which stay on
  // screen.
  layout.regions.push_back(regionAt("south", {}, kFootHeight, Panel::create({})));
  std::weak_ptr<BasePage> weak = weak_from_this();
  panels_.clear();
  for (std::size_t place = 0; place < records_.size(); ++place) {
    const auto& record = records_[place];
    RaceSelectPanel::Config config;
    config.race = record;
    config.random = random();
    config.name = "choice_" + record->code;
    // The page keeps the panels, so the click holds the page weakly to avoid a cycle. The record
    // is held strongly and stays valid even after records_ is cleared.
    config.click = Callback([weak, record] {
      auto page = std::static_pointer_cast<RecordChoicePage>(weak.lock());
      if (page && !page->gone()) page->choose(record);
    });
    auto panel = RaceSelectPanel::create(config);
    panels_.push_back(panel);
    Panel::Config frame;
    frame.item = panel;
    // The new variable hides the method of the same name from its own initializer on, so the call
    // needs this->.
    Region::Config region = this->region(place, records_.size());
    region.item = ElasticCrudeRegion::create(frame);
    layout.regions.push_back(region);
  }
  FullScreenWindow::Config window;
  window.item = RegionLayout::create(layout);
  return FullScreenWindow::create(window);
}

void RecordChoicePage::closeLoading() {
  // loading_ is emptied before close() runs, so a call that comes back here while the window
  // closes finds nothing left to close.
  if (auto window = std::exchange(loading_, nullptr); window && !window->closed()) window->close();
}

void RecordChoicePage::closeContent() {
  // Set before anything closes, so that callbacks arriving meanwhile already see the page as gone,
  // even though it is not destroyed yet.
  closing_ = true;
  closeLoading();
  WindowPage::closeContent();
}

void RecordChoicePage::destroy() {
  closeLoading();
  if (pool_) pool_->destroy();
  pool_.reset();
  panels_.clear();
  records_.clear();
  WindowPage::destroy();
}

}  // namespace qv
