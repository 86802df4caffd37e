#pragma once

#include <cstdint>

#include "platform/lifetime/LifetimeToken.h"

namespace qv {

class Loop;

// A pending one-shot timer of the loop, cleared when the handle is dropped, reset or replaced;
// a member handle therefore never fires into its destroyed owner. Safe to outlive the loop.
class [[nodiscard]] TimerHandle {
 public:
  TimerHandle() = default;
  TimerHandle(Loop& loop, std::uint64_t id);
  TimerHandle(TimerHandle&& other) noexcept;
  TimerHandle& operator=(TimerHandle&& other) noexcept;
  TimerHandle(const TimerHandle&) = delete;
  TimerHandle& operator=(const TimerHandle&) = delete;
  ~TimerHandle() { cancel(); }

  // Clears the timer if it has not fired yet, and forgets it (so a handler may call it on its own).
  void cancel();
  // Still waiting to fire.
  bool pending() const;
  explicit operator bool() const { return pending(); }

 private:
  Loop* loop_ = nullptr;
  LifetimeToken::Watch loopAlive_;
  std::uint64_t id_ = 0;
};

}  // namespace qv
