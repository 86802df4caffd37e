/*
 * Drives the cycle of loading and showing a store's data. Rendering subscribes to the store and
 * either shows the data it holds or starts a load; the store's notices then lead to onLoad, onData
 * or onError, which switch the spinner and call the virtual clearData and renderData.
 * dataRendered_ tells whether rows are on screen, so old ones are cleared before new ones are
 * drawn.
 */
#include "ui/data/DataPanel.h"

#include "ui/component/Make.h"
#include "ui/effects/SmallPreloader.h"

namespace qv {

std::shared_ptr<DataPanel> DataPanel::create(const Config& config) {
  return make<DataPanel>(config);
}

DataPanel::~DataPanel() = default;

void DataPanel::configure(const Config& config) {
  Panel::configure(config);
  if (isTruthy(config.data))
    store_ = std::make_shared<Store>(Store::Config{.data = config.data, .columns = config.columns});
  if (config.store) store_ = config.store;
  if (config.preloader) preloader_ = config.preloader;
  if (config.autoload) autoload_ = *config.autoload;
  if (config.clearOnLoad) clearOnLoad_ = *config.clearOnLoad;
  // A store that is not async gets no spinner by default; without a store one is made, since
  // setStore may bring an async one later.
  if (!preloader_ && (!store_ || store_->async())) preloader_ = SmallPreloader::create();
}

void DataPanel::setStore(std::shared_ptr<Store> store) {
  // Before the first render there are no listeners to move, and render will attach the new store.
  bool attached = !storeListeners_.empty();
  detachStore();
  store_ = std::move(store);
  if (attached) attachStore();
}

void DataPanel::attachStore() {
  // Each render comes through here, so the check on existing listeners keeps notices from arriving
  // twice.
  if (!store_ || !storeListeners_.empty()) return;
  auto weak = std::weak_ptr<DataPanel>(selfAs<DataPanel>());
  storeListeners_.push_back(
      store_->on(StoreEvent::ON_DATA_RECEIVE, weak, [](DataPanel& self, StoreEvent&) { self.onData(); }));
  storeListeners_.push_back(
      store_->on(StoreEvent::ON_DATA_ERROR, weak, [](DataPanel& self, StoreEvent&) { self.onError(); }));
  storeListeners_.push_back(
      store_->on(StoreEvent::ON_LOAD, weak, [](DataPanel& self, StoreEvent&) { self.onLoad(); }));
}

void DataPanel::detachStore() {
  storeListeners_.clear();
}

void DataPanel::render() {
  Panel::render();
  // Listeners must be in place before load, or a store that answers at once would not be heard.
  attachStore();
  if (!store_) return;
  if (store_->dataReady())
    onData();
  else if (autoload_)
    store_->load();
}

void DataPanel::onData() {
  if (destroyed()) return;
  if (dataRendered_) clearData();
  renderData();
}

void DataPanel::onError() {
  hidePreloader();
}

void DataPanel::onLoad() {
  if (dataRendered_ && clearOnLoad_) {
    clearData();
    announceContentChange();
  }
  showPreloader();
}

void DataPanel::showPreloader() {
  if (!preloader_ || preloading_) return;
  preloader_->setX(width() / 2);
  preloader_->setY(height() / 2);
  // Its first render shows it at full opacity; later it comes back from the hide's fade, at 0.
  const bool shownBefore = preloader_->rendered() || preloader_->cleaned();
  if (!preloader_->rendered() || preloader_->cleaned()) preloader_->renderTo(graphic());
  if (shownBefore) preloader_->show();
  preloading_ = true;
}

void DataPanel::hidePreloader() {
  if (!preloader_) return;
  preloader_->hide();
  preloading_ = false;
}

void DataPanel::clearData() {
  dataRendered_ = false;
}

void DataPanel::renderData() {
  hidePreloader();
  announceContentChange();
  dataRendered_ = true;
}

void DataPanel::announceContentChange() {
  ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  dispatchEvent(notice);
}

void DataPanel::clean() {
  clearData();
  Panel::clean();
}

void DataPanel::teardown() {
  // The member is emptied before destroy runs, so code called back from there finds no spinner.
  if (auto spinner = std::exchange(preloader_, nullptr)) spinner->destroy();
  detachStore();
  if (auto store = std::exchange(store_, nullptr)) store->destroy();
  Panel::teardown();
}

}  // namespace qv
