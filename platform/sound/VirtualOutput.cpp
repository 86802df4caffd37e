#include "platform/sound/VirtualOutput.h"

#include <algorithm>

namespace qv {

VirtualOutput::VirtualOutput(int slots, Loop& loop)
    : loop_(loop), slots_(static_cast<std::size_t>(std::max(0, slots))) {}

VirtualOutput::~VirtualOutput() {
  for (auto& slot : slots_) slot.end.cancel();
}

bool VirtualOutput::start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame,
                          double volume) {
  if (!valid(slot) || !pcm || startFrame >= pcm->frames() || slots_[slot].state.sounding) return false;
  double fromMs = static_cast<double>(startFrame) * 1000.0 / PcmBuffer::kRate;
  double remainingMs = pcm->durationMs() - fromMs;
  starts_.push_back(Start{slot, pcm, fromMs, volume, loop_.nowMs()});
  auto& state = slots_[slot];
  state.state = SlotState{true, volume, std::move(pcm)};
  state.end = loop_.after(remainingMs, [this, slot] {
    slots_[slot].end.cancel();
    finish(slot);
  });
  return true;
}

void VirtualOutput::setVolume(int slot, double volume) {
  if (valid(slot) && slots_[slot].state.sounding) slots_[slot].state.volume = volume;
}

void VirtualOutput::halt(int slot) {
  if (!valid(slot) || !slots_[slot].state.sounding) return;
  slots_[slot].end.cancel();
  finish(slot);
}

VirtualOutput::SlotState VirtualOutput::slot(int index) const {
  return valid(index) ? slots_[index].state : SlotState{};
}

int VirtualOutput::soundingCount() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.state.sounding; }));
}

void VirtualOutput::finish(int slot) {
  slots_[slot].state = SlotState{};
  if (onFinish_) onFinish_(slot);
}

}  // namespace qv
