#pragma once

#include <memory>

#include "core/store/StoreEvent.h"
#include "core/store/StoreFilter.h"
#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/LifetimeToken.h"

namespace qv {

// The data of one list or grid on screen. Data handed in passes the filter and is announced with
// "onDataReceive"; views register weakly and show a busy indicator between "onLoad" and the answer.
class Store : public EventDispatcher {
 public:
  struct Config {
    Json data;     // taken when it holds a value
    Json columns;  // taken when it is a list
    Json params;   // taken when it holds a value
    std::shared_ptr<StoreFilter> filter;
  };

  explicit Store(const Config& config = {});
  ~Store() override;

  virtual void load(const Json& extraParams = Json());
  bool dataReady() const { return !data_.is_null(); }
  const Json& getData() const { return data_; }
  // Rows when the data is a list, else -1.
  int length() const { return data_.is_array() ? static_cast<int>(data_.size()) : -1; }
  virtual void setData(Json data) { onReceive(std::move(data)); }

  bool async() const { return async_; }
  const Json& columns() const { return columns_; }
  Json& params() { return params_; }
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

 protected:
  void onReceive(Json data);
  virtual void onDataReady(Json data);
  void onFailReceive(const Json& errors = Json());
  void announce(EventType<StoreEvent> type, Json params = Json::object());

  bool async_ = false;

 private:
  Json data_;
  Json columns_ = Json::array();
  Json params_ = Json::object();
  std::shared_ptr<StoreFilter> filter_;
  bool destroyed_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
