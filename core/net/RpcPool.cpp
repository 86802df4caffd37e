/*
 * Runs a list of remote calls with a bounded number in flight and reports one combined result.
 * request() fills the queue and starts the first calls; each member that completes starts the
 * next, until the completed count reaches the member count and finish() dispatches the outcome. A
 * timeout takes a shorter way to the same finish(). The pool must be owned by a shared_ptr, since
 * request() takes a reference to itself.
 */
#include "core/net/RpcPool.h"

#include <set>

#include "platform/log/Log.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {
std::set<RpcPool*>& runningPools() {
  static std::set<RpcPool*> pools;
  return pools;
}
}  // namespace

void RpcPool::destroyRunning() {
  // Walks a copy, because destroy() erases from the set; the membership test skips a pool that has
  // left the set since the copy was made.
  auto pools = runningPools();
  for (RpcPool* pool : pools)
    if (runningPools().count(pool)) pool->destroy();
}

std::shared_ptr<RpcPool> RpcPool::create(Config config) {
  auto pool = std::shared_ptr<RpcPool>(new RpcPool(config));
  // Members are added only after construction: getRpc() needs weak_from_this(), which is still
  // empty inside the constructor.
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
    : maxConnections_(std::max(1, config.maxConnections)),
      autoDestroy_(config.autoDestroy),
      timeoutMs_(config.timeoutMs) {
  std::pair<EventType<RpcEvent>, Rpc::Callback*> bindings[] = {{RpcEvent::ON_COMPLETE, &config.complete},
                                                               {RpcEvent::ON_FAIL, &config.fail},
                                                               {RpcEvent::ON_SUCCESS, &config.success}};
  for (auto& [type, callback] : bindings)
    if (*callback)
      callbacks_.push_back(on(type, [fn = std::move(*callback)](RpcEvent& event) { fn(event); }));
}

RpcPool::~RpcPool() {
  stopTimer();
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
  // The batch owns itself while it runs, so the caller may drop its pointer; finish() and
  // destroy() give this reference up.
  keepAlive_ = shared_from_this();
  runningPools().insert(this);
  timedOut_ = false;
  if (timeoutMs_ > 0)
    timer_ = Loop::main().after(timeoutMs_, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->timedOut();
    });
  queue_.assign(members_.begin(), members_.end());
  completed_ = failed_ = 0;
  // With 5 members and a limit of 2, two start here and three wait. A pass with an empty queue is
  // allowed, since it is what ends an empty batch: 0 completed of 0 members.
  for (int started = 0; started < maxConnections_ && running_; ++started) {
    bool last = queue_.empty();
    startNext();
    if (last) break;
  }
}

void RpcPool::startNext() {
  if (!running_) return;
  if (!queue_.empty()) {
    // Taken off the queue before its request, so that a call completing at once starts the one
    // after it.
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

void RpcPool::timedOut() {
  timer_.cancel();
  if (!running_) return;
  Log::warn("rpc: a batch had no answer in " + std::to_string(timeoutMs_) + " ms");
  timedOut_ = true;
  // Members that wait are destroyed unheard: none keeps listening on the connection.
  memberListeners_.clear();
  for (auto& member : members_)
    if (member->listening()) member->destroy();
  queue_.clear();
  finish();
}

void RpcPool::stopTimer() {
  timer_.cancel();
  runningPools().erase(this);
}

void RpcPool::finish() {
  // Once per run, however many starts find the queue empty (an empty batch starts twice).
  if (!running_) return;
  running_ = false;
  stopTimer();
  // Held in a local so that the pool outlives its handlers, even if they drop the last outside
  // pointer.
  auto self = std::move(keepAlive_);
  Json result = {{"success", failed_ == 0 && !timedOut_}};
  if (timedOut_) result["timedOut"] = true;
  completed_ = failed_ = 0;
  for (EventType<RpcEvent> type :
       {result["success"].get<bool>() ? RpcEvent::ON_SUCCESS : RpcEvent::ON_FAIL, RpcEvent::ON_COMPLETE}) {
    RpcEvent event(type, result);
    // A handler that throws for the first event must not keep ON_COMPLETE or the automatic destroy
    // from happening.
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
  stopTimer();
  auto self = std::move(keepAlive_);  // released when this call returns
  callbacks_.clear();
  memberListeners_.clear();
  for (auto& member : members_) member->destroy();
  members_.clear();
  queue_.clear();
}

}  // namespace qv
