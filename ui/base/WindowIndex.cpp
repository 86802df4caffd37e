/*
 * Hands out stacking indices from one process-wide counter and lists the slots in use so that they
 * can be renumbered. A handle owns its slot, so dropping or releasing the handle leaves that index
 * out of later renumberings. next() compacts the offsets only when the coming index would reach
 * the next band.
 */
#include "ui/base/WindowIndex.h"

#include <algorithm>
#include <vector>

#include "platform/lifetime/LiveList.h"
#include "platform/log/Log.h"
#include "ui/base/ZOrder.h"

namespace qv {

struct WindowIndex::Slot {
  int base;
  int step;
  int offset;
  std::function<void(int)> onRenumber;
};

namespace {

// One default step below zero, so the first index lands on its base: -2 + 2 = 0.
constexpr int kStart = -2;

struct Counter {
  int offset = kStart;
  LiveList<WindowIndex::Slot> held;  // in order of their offsets
};

Counter& counter() {
  static Counter state;
  return state;
}

}  // namespace

WindowIndex::~WindowIndex() = default;

int WindowIndex::value() const {
  return slot_ ? slot_->base + slot_->offset : 0;
}
int WindowIndex::base() const {
  return slot_ ? slot_->base : 0;
}

void WindowIndex::setOnRenumber(std::function<void(int)> fn) {
  if (slot_) slot_->onRenumber = std::move(fn);
}

void WindowIndex::release() {
  slot_.reset();
}

WindowIndex WindowIndex::next(int base, int step) {
  Counter& state = counter();
  // The window above its overlay takes one more than the index: both must stay in the band.
  auto fits = [&] { return base + state.offset + step + 1 < ZOrder::bandAbove(base); };
  // For base 400 and step 2 the next band is 10000, so 9998 is the highest index handed out
  // without renumbering.
  if (!fits()) {
    std::vector<std::shared_ptr<Slot>> moved;
    state.offset = kStart;
    for (const auto& slot : state.held.items()) {
      state.offset += slot->step;
      if (slot->offset != state.offset) moved.push_back(slot);
      slot->offset = state.offset;
    }
    if (!fits()) Log::error("ZOrder: more windows open than their band can stack");
    // Holders are told only after every slot has its new offset, so a callback that reads another
    // index sees its final value.
    for (auto& slot : moved)
      if (slot->onRenumber) slot->onRenumber(slot->base + slot->offset);
  }
  state.offset += step;
  auto slot = std::make_shared<Slot>(Slot{base, step, state.offset, nullptr});
  state.held.add(slot);
  return WindowIndex(std::move(slot));
}

void WindowIndex::resetForTesting() {
  counter() = Counter{};
}

}  // namespace qv
