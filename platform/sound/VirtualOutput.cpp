/*
 * Plays sounds in loop time only. Both start calls refuse a busy or unknown slot, turn the start
 * frame into milliseconds and hand over to sound(), which records the start and arms a timer for
 * the time left. That timer and halt() both end in finish(), which empties the slot before it
 * tells the handler.
 */
#include "platform/sound/VirtualOutput.h"

#include <algorithm>

namespace qv {

VirtualOutput::VirtualOutput(int slots, Loop& loop)
    : loop_(loop), slots_(static_cast<std::size_t>(std::max(0, slots))) {}

VirtualOutput::~VirtualOutput() {
  // The timers hold a pointer to this object, so none may fire after it is gone.
  for (auto& slot : slots_) slot.end.cancel();
}

bool VirtualOutput::start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame,
                          double volume) {
  if (!available(slot) || !pcm || startFrame >= pcm->frames()) return false;
  double fromMs = static_cast<double>(startFrame) * 1000.0 / PcmBuffer::kRate;
  double remainingMs = pcm->durationMs() - fromMs;
  sound(slot, SlotState{true, volume, std::move(pcm)}, fromMs, remainingMs);
  return true;
}

bool VirtualOutput::startStream(int slot, std::unique_ptr<Mp3Stream> stream, double volume) {
  if (!available(slot) || !stream || stream->startFrame() >= stream->audio()->frames()) return false;
  const auto& audio = stream->audio();
  double fromMs = static_cast<double>(stream->startFrame()) * 1000.0 / PcmBuffer::kRate;
  sound(slot, SlotState{true, volume, nullptr, audio}, fromMs, audio->durationMs() - fromMs);
  // The stream is stored after sound() has copied its audio pointer, and stays with the slot until
  // finish().
  slots_[slot].stream = std::move(stream);
  return true;
}

void VirtualOutput::sound(int slot, SlotState state, double fromMs, double remainingMs) {
  starts_.push_back(Start{slot, state.pcm, fromMs, state.volume, loop_.nowMs(), state.encoded});
  auto& target = slots_[slot];
  target.state = std::move(state);
  target.end = loop_.after(remainingMs, [this, slot] {
    // The handle is cleared before finish(), because the handler may start a new sound here and
    // store a new timer in it.
    slots_[slot].end.cancel();
    finish(slot);
  });
}

void VirtualOutput::setVolume(int slot, double volume) {
  if (valid(slot) && slots_[slot].state.sounding) slots_[slot].state.volume = volume;
}

void VirtualOutput::halt(int slot) {
  // A silent slot is left alone, so the handler hears once for each start.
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
  slots_[slot].stream.reset();
  if (onFinish_) onFinish_(slot);
}

}  // namespace qv
