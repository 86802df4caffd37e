/*
 * Each load hands the store's own loader two callbacks and starts one fetch, which ends in
 * onReceive or onFailReceive; once destroy has dropped the loader, load does nothing.
 */
#include "shell/news/RssStore.h"

#include "shell/news/RssLoader.h"

namespace qv {

RssStore::RssStore(const Config& config)
    : Store(config),
      loader_(std::make_unique<RssLoader>(RssLoader::Config{.url = config.url, .host = config.host})) {
  async_ = true;
}

RssStore::~RssStore() = default;

void RssStore::load(const Json& extraParams) {
  if (destroyed() || !loader_) return;
  if (extraParams.is_object())
    for (const auto& [key, value] : extraParams.items()) params()[key] = value;
  loader_->onComplete = [this](Json items) {
    // Cleared before the items are passed on, so code run by onReceive never reads an earlier
    // failure.
    lastFailure_.clear();
    onReceive(std::move(items));
  };
  loader_->onFailure = [this](const std::string& reason) {
    lastFailure_ = reason;
    onFailReceive(Json::array({reason}));
  };
  loader_->load();
  announce(StoreEvent::ON_LOAD);
}

void RssStore::destroy() {
  loader_.reset();
  Store::destroy();
}

}  // namespace qv
