#pragma once

#include <functional>
#include <memory>

namespace qv {

// A window's place within its stacking band: base + offset, handed out by
// ZOrder::getNextWindowIndex. Every new index stands above the older ones of its band. When a
// new one would climb out of its band (a long session opens thousands of windows), the live
// indices are renumbered from the bottom, keeping their order, and each holder is told its new
// value; an index goes back when its handle is dropped or released.
class WindowIndex {
 public:
  WindowIndex() = default;
  WindowIndex(WindowIndex&&) noexcept = default;
  WindowIndex& operator=(WindowIndex&&) noexcept = default;
  ~WindowIndex();

  // 0 when no index is held.
  int value() const;
  int base() const;
  explicit operator bool() const { return slot_ != nullptr; }
  // Called with the new value after a renumbering moved this index.
  void setOnRenumber(std::function<void(int value)> fn);
  void release();

  // Hands out base + the next offset; offsets are shared by all bands.
  static WindowIndex next(int base, int step);
  // The offset counter back to its start; indices held are forgotten.
  static void resetForTesting();

  struct Slot;  // opaque

 private:
  explicit WindowIndex(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
  std::shared_ptr<Slot> slot_;
};

}  // namespace qv
