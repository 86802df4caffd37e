#include "core/net/RpcPool.h"

#include "platform/log/Log.h"

namespace qv {

std::shared_ptr<RpcPool> RpcPool::create(Config config) {
  auto pool = std::shared_ptr<RpcPool>(new RpcPool(config));
  pool->setRpcList(std::move(config.rpcs));
  return pool;
}

std::shared_ptr<RpcPool> RpcPool::execute(Config config) {
  config.autoDestroy = true;
  auto pool = create(std::move(config));
  pool->request();
  return pool;
}

RpcPool::RpcPool(Config& config)
    : maxConnections_(std::max(1, config.maxConnections)), autoDestroy_(config.autoDestroy) {
  std::pair<EventType<RpcEvent>, Rpc::Callback*> bindings[] = {{RpcEvent::ON_COMPLETE, &config.complete},
                                                               {RpcEvent::ON_FAIL, &config.fail},
                                                               {RpcEvent::ON_SUCCESS, &config.success}};
  for (auto& [type, callback] : bindings)
    if (*callback)
      callbacks_.push_back(on(type, [fn = std::move(*callback)](RpcEvent& event) { fn(event); }));
}

std::shared_ptr<Rpc> RpcPool::getRpc(Rpc::Config config) {
  auto rpc = Rpc::create(std::move(config));
  std::weak_ptr<RpcPool> self = weak_from_this();
  memberListeners_.push_back(
      rpc->on(RpcEvent::ON_FAIL, self, [](RpcPool& pool, RpcEvent&) { ++pool.failed_; }));
  for (EventType<RpcEvent> done : {RpcEvent::ON_COMPLETE, RpcEvent::ON_ERROR})
    memberListeners_.push_back(rpc->on(done, self, [](RpcPool& pool, RpcEvent&) { pool.memberCompleted(); }));
  members_.push_back(rpc);
  return rpc;
}

void RpcPool::setRpcList(std::vector<Rpc::Config> configs) {
  for (auto& config : configs) getRpc(std::move(config));
}

void RpcPool::request() {
  if (destroyed_ || running_) return;
  running_ = true;
  keepAlive_ = shared_from_this();
  queue_.assign(members_.begin(), members_.end());
  completed_ = failed_ = 0;
  for (int started = 0; started < maxConnections_ && running_; ++started) {
    bool last = queue_.empty();
    startNext();
    if (last) break;
  }
}

void RpcPool::startNext() {
  if (!running_) return;
  if (!queue_.empty()) {
    auto next = queue_.front();
    queue_.pop_front();
    next->request();
  } else if (completed_ >= members_.size()) {
    finish();
  }
}

void RpcPool::memberCompleted() {
  if (!running_) return;
  ++completed_;
  startNext();
}

void RpcPool::finish() {
  // Once per run, however many starts find the queue empty (an empty batch starts twice).
  if (!running_) return;
  running_ = false;
  auto self = std::move(keepAlive_);
  Json result = {{"success", failed_ == 0}};
  completed_ = failed_ = 0;
  for (EventType<RpcEvent> type :
       {result["success"].get<bool>() ? RpcEvent::ON_SUCCESS : RpcEvent::ON_FAIL, RpcEvent::ON_COMPLETE}) {
    RpcEvent event(type, result);
    try {
      dispatchEvent(event);
    } catch (const std::exception& failure) {
      Log::debug(std::string("rpc: batch handler failed: ") + failure.what());
    }
    if (destroyed_) return;
  }
  if (autoDestroy_) destroy();
}

void RpcPool::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  running_ = false;
  auto self = std::move(keepAlive_);  // released when this call returns
  callbacks_.clear();
  memberListeners_.clear();
  for (auto& member : members_) member->destroy();
  members_.clear();
  queue_.clear();
}

}  // namespace qv
