#include "platform/loop/FrameDemand.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/loop/Loop.h"

namespace qv {

namespace {

struct Demand {
  std::weak_ptr<const void> owner;
  bool owned = false;
  std::function<bool()> wants;
};

// What a loop is asked, kept beside it; shared with the handles, which may outlive the loop.
struct LoopDemands {
  std::size_t raisedListeners = 0;
  bool requested = false;
  int idleWaitLimitMs = -1;
  std::map<std::uint64_t, Demand> demands;
  std::uint64_t nextId = 1;
};

std::unordered_map<const Loop*, std::shared_ptr<LoopDemands>>& table() {
  static auto* demands = new std::unordered_map<const Loop*, std::shared_ptr<LoopDemands>>;
  return *demands;
}

const std::shared_ptr<LoopDemands>& of(const Loop& loop) {
  auto& entry = table()[&loop];
  if (!entry) entry = std::make_shared<LoopDemands>();
  return entry;
}

Subscription addDemand(Loop& loop, Demand demand) {
  auto state = of(loop);
  std::uint64_t id = state->nextId++;
  state->demands.emplace(id, std::move(demand));
  return Subscription([weak = std::weak_ptr<LoopDemands>(state), id] {
    if (auto state = weak.lock()) state->demands.erase(id);
  });
}

}  // namespace

Subscription FrameDemand::onRaisedFrame(Loop& loop, std::function<void()> fn, int priority) {
  auto state = of(loop);
  ++state->raisedListeners;
  auto listener = std::make_shared<Subscription>(
      loop.frames().on(Loop::kFrameEvent, [fn = std::move(fn)](Event&) { fn(); }, {.priority = priority}));
  return Subscription([listener, weak = std::weak_ptr<LoopDemands>(state)] {
    listener->cancel();
    if (auto state = weak.lock(); state && state->raisedListeners > 0) --state->raisedListeners;
  });
}

void FrameDemand::request(Loop& loop) {
  of(loop)->requested = true;
}

Subscription FrameDemand::add(Loop& loop, std::function<bool()> wants) {
  return addDemand(loop, {.wants = std::move(wants)});
}

void FrameDemand::addWhile(Loop& loop, std::weak_ptr<const void> owner, std::function<bool()> wants) {
  addDemand(loop, {.owner = std::move(owner), .owned = true, .wants = std::move(wants)}).release();
}

bool FrameDemand::wanted(Loop& loop) {
  auto state = of(loop);
  if (state->requested) return true;
  if (loop.frames().listenerCount(Loop::kFrameEvent) > state->raisedListeners) return true;
  for (auto it = state->demands.begin(); it != state->demands.end();) {
    Demand& demand = it->second;
    if (demand.owned && demand.owner.expired()) {
      it = state->demands.erase(it);
      continue;
    }
    auto wants = demand.wants;  // it may remove itself
    if (wants && wants()) return true;
    ++it;
  }
  return false;
}

void FrameDemand::setIdleWaitLimit(Loop& loop, int ms) {
  of(loop)->idleWaitLimitMs = ms;
}

int FrameDemand::idleWaitLimit(Loop& loop) {
  return of(loop)->idleWaitLimitMs;
}

void FrameDemand::raised(Loop& loop) {
  of(loop)->requested = false;
}

void FrameDemand::forget(const Loop& loop) {
  table().erase(&loop);
}

}  // namespace qv
