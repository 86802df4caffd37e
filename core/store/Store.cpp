#include "core/store/Store.h"

namespace qv {

Store::Store(const Config& config) : filter_(config.filter) {
  if (!config.data.is_null()) data_ = config.data;
  if (config.columns.is_array()) columns_ = config.columns;
  if (!config.params.is_null()) params_ = config.params;
}

Store::~Store() {
  lifetime_.end();
}

void Store::load(const Json&) {
  announce(StoreEvent::ON_LOAD);
}

void Store::announce(EventType<StoreEvent> type, Json params) {
  StoreEvent event(type, std::move(params));
  dispatchEvent(event);
}

void Store::onReceive(Json data) {
  if (destroyed_) return;
  if (!filter_) {
    onDataReady(std::move(data));
    return;
  }
  // The filter may answer after the store is gone.
  filter_->apply(std::move(data), [this, alive = lifetime_.watch()](Json kept) {
    if (alive && !destroyed_) onDataReady(std::move(kept));
  });
}

void Store::onDataReady(Json data) {
  data_ = std::move(data);
  announce(StoreEvent::ON_DATA_RECEIVE, {{"data", data_}});
}

void Store::onFailReceive(const Json& errors) {
  announce(StoreEvent::ON_DATA_ERROR, {{"errors", errors}});
}

void Store::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  columns_ = Json::array();
  params_ = Json::object();
  data_ = Json();
  if (filter_) filter_->destroy();
  filter_.reset();
}

}  // namespace qv
