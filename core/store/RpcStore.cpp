#include "core/store/RpcStore.h"

#include "core/net/Connection.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"

namespace qv {

RpcStore::RpcStore(const Config& config) : Store(config), latestWins_(config.latestWins) {
  async_ = true;
  auto connection = config.connection ? config.connection : ServerLink::connection();
  connection_ = connection;
  if (!config.rpc.empty() || !config.action.empty()) {
    // The call lives inside the store and dies with it, so its callbacks may reach the store.
    rpc_ = Rpc::create({.action = config.action,
                        .procedure = config.rpc,
                        .params = params(),
                        .success = [this](RpcEvent& event) { replied(event); },
                        .fail = [this](RpcEvent& event) { failed(event); },
                        .connection = connection});
  }
  if (config.interval > 0) {
    pollTimer_ = std::make_unique<Timer>(config.interval * 1000.0, 1);
    pollSubscription_ = pollTimer_->on(TimerEvent::TIMER_COMPLETE, [this](TimerEvent&) { poll(); });
  }
}

RpcStore::~RpcStore() {
  destroy();
}

void RpcStore::load(const Json& extraParams) {
  if (destroyed()) return;
  if (loading_) {
    if (!latestWins_ || (!queued_ && asksNothingNew(extraParams))) return;
    if (!queued_) queued_ = Json::object();
    if (extraParams.is_object())
      for (const auto& [key, value] : extraParams.items()) (*queued_)[key] = value;
    return;
  }
  loading_ = true;
  if (extraParams.is_object())
    for (const auto& [key, value] : extraParams.items()) params()[key] = value;
  if (rpc_) rpc_->request(params());
  Store::load();
}

bool RpcStore::asksNothingNew(const Json& extraParams) {
  if (!extraParams.is_object()) return true;
  for (const auto& [key, value] : extraParams.items()) {
    auto kept = params().find(key);
    if (kept == params().end() || *kept != value) return false;
  }
  return true;
}

bool RpcStore::sendQueued() {
  if (!queued_) return false;
  Json params = std::move(*queued_);
  queued_.reset();
  loading_ = false;
  load(params);
  return true;
}

void RpcStore::replied(RpcEvent& event) {
  if (destroyed() || sendQueued()) return;
  onReceive(event.params.value("data", Json()));
}

void RpcStore::failed(RpcEvent& event) {
  if (destroyed() || sendQueued()) return;
  loading_ = false;
  onFailReceive(event.params.value("errors", Json()));
  // No answer is not a refusal: keep polling through a dropped link.
  const Json& flags = event.params.value("flags", Json::object());
  if (!destroyed() && flags.is_object() && isTruthy(flags.value("lost", Json()))) restartPoll();
}

void RpcStore::onDataReady(Json data) {
  // A load asked while the filter prepared the reply makes that reply stale too.
  if (sendQueued()) return;
  restartPoll();
  loading_ = false;
  Store::onDataReady(std::move(data));
}

void RpcStore::restartPoll() {
  if (!pollTimer_ || !rpc_) return;
  pollTimer_->reset();
  pollTimer_->start();
}

void RpcStore::poll() {
  if (destroyed()) return;
  auto connection = connection_.lock();
  if (connection && connection->connected())
    load();
  else
    restartPoll();
}

void RpcStore::destroy() {
  if (destroyed()) return;
  pollSubscription_.cancel();
  pollTimer_.reset();
  if (auto call = std::exchange(rpc_, nullptr)) call->destroy();
  Store::destroy();
}

}  // namespace qv
