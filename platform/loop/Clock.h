#pragma once

#include <chrono>
#include <cstdint>

namespace qv {

// Monotonic time in microseconds since an arbitrary origin.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMicros() const = 0;
  virtual bool isVirtual() const { return false; }
};

class SteadyClock final : public Clock {
 public:
  std::int64_t nowMicros() const override;
};

// Time that only moves when told to: tests step it through Loop::advance.
class VirtualClock final : public Clock {
 public:
  std::int64_t nowMicros() const override { return now_; }
  bool isVirtual() const override { return true; }
  void set(std::int64_t micros) { now_ = micros; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace qv
