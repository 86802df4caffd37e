#include "platform/loop/TimerHandle.h"

#include <utility>

#include "platform/loop/Loop.h"

namespace qv {

TimerHandle::TimerHandle(Loop& loop, std::uint64_t id) : loop_(&loop), loopAlive_(loop.lifetime()), id_(id) {}

TimerHandle::TimerHandle(TimerHandle&& other) noexcept
    : loop_(std::exchange(other.loop_, nullptr)),
      loopAlive_(std::move(other.loopAlive_)),
      id_(std::exchange(other.id_, 0)) {}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
  if (this != &other) {
    cancel();
    loop_ = std::exchange(other.loop_, nullptr);
    loopAlive_ = std::move(other.loopAlive_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void TimerHandle::cancel() {
  if (id_ != 0 && loopAlive_) loop_->clearTimeout(id_);
  loop_ = nullptr;
  id_ = 0;
}

bool TimerHandle::pending() const {
  return id_ != 0 && loopAlive_ && loop_->isPending(id_);
}

}  // namespace qv
