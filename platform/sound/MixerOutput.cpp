#include "platform/sound/MixerOutput.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/log/Log.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {

// Filled on SDL's audio thread (and inside Mix_HaltChannel on ours), emptied on the loop's thread.
struct FinishedQueue {
  std::mutex mutex;
  std::vector<int> slots;
};

// Never destroyed: a mixer torn down at exit halts its channels, which reports them here after
// the function statics may already be gone.
FinishedQueue& finishedQueue() {
  static auto* queue = new FinishedQueue;
  return *queue;
}

void onChannelFinished(int channel) {
  auto& queue = finishedQueue();
  std::lock_guard lock(queue.mutex);
  queue.slots.push_back(channel);
}

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

MixerOutput::MixerOutput(int slots, Loop& loop) : slots_(static_cast<std::size_t>(std::max(0, slots))) {
  Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1), slots));
  {
    std::lock_guard lock(finishedQueue().mutex);
    finishedQueue().slots.clear();
  }
  Mix_ChannelFinished(&onChannelFinished);
  poller_ = loop.addPoller([this] { drainFinished(); });
}

MixerOutput::~MixerOutput() {
  lifetime_.end();
  Mix_ChannelFinished(nullptr);
  for (int slot = 0; slot < slotCount(); ++slot)
    if (slots_[slot].chunk) Mix_HaltChannel(slot);
  std::lock_guard lock(finishedQueue().mutex);
  finishedQueue().slots.clear();
}

bool MixerOutput::start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame,
                        double volume) {
  if (!valid(slot) || !pcm || startFrame >= pcm->frames() || slots_[slot].chunk) return false;
  auto chunk = std::make_unique<Mix_Chunk>();
  chunk->allocated = 0;  // the buffer belongs to the PcmBuffer, not to SDL_mixer
  chunk->abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm->samples.data())) +
                startFrame * PcmBuffer::kBytesPerFrame;
  chunk->alen = static_cast<Uint32>((pcm->frames() - startFrame) * PcmBuffer::kBytesPerFrame);
  chunk->volume = MIX_MAX_VOLUME;
  Mix_Volume(slot, mixerVolume(volume));
  if (Mix_PlayChannel(slot, chunk.get(), 0) < 0) {
    Log::warn(std::string("audio: cannot play: ") + Mix_GetError());
    return false;
  }
  slots_[slot] = Slot{std::move(chunk), std::move(pcm)};
  return true;
}

void MixerOutput::setVolume(int slot, double volume) {
  if (valid(slot) && slots_[slot].chunk) Mix_Volume(slot, mixerVolume(volume));
}

void MixerOutput::halt(int slot) {
  if (valid(slot) && slots_[slot].chunk) Mix_HaltChannel(slot);
}

void MixerOutput::drainFinished() {
  std::vector<int> finished;
  {
    std::lock_guard lock(finishedQueue().mutex);
    finished.swap(finishedQueue().slots);
  }
  auto alive = lifetime_.watch();  // a finish handler may end the output itself
  for (int slot : finished) {
    if (!alive) return;
    if (!valid(slot) || !slots_[slot].chunk) continue;
    slots_[slot] = Slot{};
    if (onFinish_) onFinish_(slot);
  }
}

}  // namespace qv
