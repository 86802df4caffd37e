#include "platform/sound/MixerOutput.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/Mp3Stream.h"

namespace qv {

namespace {

const MixerLibrary& mix() {
  return MixerLibrary::instance();
}

// Filled on SDL's audio thread (and inside Mix_HaltChannel on ours), emptied on the loop's thread.
struct FinishedQueue {
  std::mutex mutex;
  std::vector<int> slots;
  int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);  // readable once something is queued
};

// Never destroyed: a mixer torn down at exit halts its channels, which reports them here after
// the function statics may already be gone.
FinishedQueue& finishedQueue() {
  static auto* queue = new FinishedQueue;
  return *queue;
}

// On the audio thread too: a failed write leaves the counter already readable.
void wakeLoop() {
  std::uint64_t one = 1;
  int wake = finishedQueue().wake;
  if (wake >= 0 && ::write(wake, &one, sizeof one) < 0) return;
}

void onChannelFinished(int channel) {
  auto& queue = finishedQueue();
  {
    std::lock_guard lock(queue.mutex);
    queue.slots.push_back(channel);
  }
  wakeLoop();
}

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// What a stream's channel loops: the effect overwrites it, so only its length matters. A plain
// array, so it outlives a mixer torn down at exit.
constexpr std::size_t kSilentFrames = 1024;
Uint8* silence() {
  static Uint8 bytes[kSilentFrames * PcmBuffer::kBytesPerFrame] = {};
  return bytes;
}

// On the audio thread: the decoder fills the channel's buffer; once dry, silence until the halt.
void fillFromStream(int, void* buffer, int length, void* feedPointer) {
  auto& feed = *static_cast<MixerOutput::Feed*>(feedPointer);
  auto* out = static_cast<std::int16_t*>(buffer);
  std::size_t frames = static_cast<std::size_t>(length) / PcmBuffer::kBytesPerFrame;
  std::size_t written = feed.dry.load(std::memory_order_relaxed) ? 0 : feed.stream->read(out, frames);
  if (written == frames) return;
  std::memset(out + written * PcmBuffer::kChannels, 0,
              static_cast<std::size_t>(length) - written * PcmBuffer::kBytesPerFrame);
  if (!feed.dry.exchange(true, std::memory_order_release)) wakeLoop();
}

}  // namespace

MixerOutput::MixerOutput(int slots, Loop& loop) : slots_(static_cast<std::size_t>(std::max(0, slots))) {
  if (!mix().loaded()) return;  // no channels: every start fails, in silence
  mix().allocateChannels(std::max(mix().allocateChannels(-1), slots));
  {
    std::lock_guard lock(finishedQueue().mutex);
    finishedQueue().slots.clear();
  }
  mix().channelFinished(&onChannelFinished);
  poller_ = loop.addPoller([this] { drainFinished(); });
  if (int wake = finishedQueue().wake; wake >= 0)
    wake_ = loop.watchFd(wake, POLLIN, [this, wake](short) {
      std::uint64_t count = 0;
      if (::read(wake, &count, sizeof count) < 0) count = 0;  // already emptied
      drainFinished();
    });
  holdWhileSilent();
}

MixerOutput::~MixerOutput() {
  lifetime_.end();
  hold_.release();
  if (!mix().loaded()) return;
  mix().channelFinished(nullptr);
  for (int slot = 0; slot < slotCount(); ++slot)
    if (slots_[slot].chunk) mix().haltChannel(slot);
  std::lock_guard lock(finishedQueue().mutex);
  finishedQueue().slots.clear();
}

bool MixerOutput::start(int slot, std::shared_ptr<const PcmBuffer> pcm, std::size_t startFrame,
                        double volume) {
  if (!mix().loaded() || !valid(slot) || !pcm || startFrame >= pcm->frames() || slots_[slot].chunk)
    return false;
  auto chunk = std::make_unique<Mix_Chunk>();
  chunk->allocated = 0;  // the buffer belongs to the PcmBuffer, not to SDL_mixer
  chunk->abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm->samples.data())) +
                startFrame * PcmBuffer::kBytesPerFrame;
  chunk->alen = static_cast<Uint32>((pcm->frames() - startFrame) * PcmBuffer::kBytesPerFrame);
  if (!play(slot, std::move(chunk), 0, volume)) return false;
  slots_[slot].pcm = std::move(pcm);
  return true;
}

bool MixerOutput::startStream(int slot, std::unique_ptr<Mp3Stream> stream, double volume) {
  if (!mix().loaded() || !valid(slot) || !stream || slots_[slot].chunk) return false;
  auto feed = std::make_unique<Feed>();
  feed->stream = std::move(stream);
  // Registered before the channel plays, so its first buffer already comes from the stream.
  if (mix().registerEffect(slot, &fillFromStream, nullptr, feed.get()) == 0) {
    Log::warn(std::string("audio: cannot stream: ") + Mix_GetError());
    return false;
  }
  auto chunk = std::make_unique<Mix_Chunk>();
  chunk->allocated = 0;
  chunk->abuf = silence();
  chunk->alen = static_cast<Uint32>(kSilentFrames * PcmBuffer::kBytesPerFrame);
  if (!play(slot, std::move(chunk), -1, volume)) {
    mix().unregisterAllEffects(slot);
    return false;
  }
  slots_[slot].feed = std::move(feed);
  return true;
}

bool MixerOutput::play(int slot, std::unique_ptr<Mix_Chunk> chunk, int loops, double volume) {
  chunk->volume = MIX_MAX_VOLUME;
  hold_.release();
  mix().volume(slot, mixerVolume(volume));
  if (mix().playChannel(slot, chunk.get(), loops) < 0) {
    Log::warn(std::string("audio: cannot play: ") + Mix_GetError());
    holdWhileSilent();
    return false;
  }
  slots_[slot].chunk = std::move(chunk);
  return true;
}

void MixerOutput::setVolume(int slot, double volume) {
  if (valid(slot) && slots_[slot].chunk) mix().volume(slot, mixerVolume(volume));
}

void MixerOutput::halt(int slot) {
  if (valid(slot) && slots_[slot].chunk) mix().haltChannel(slot);
}

void MixerOutput::haltDryStreams() {
  // The halt (under SDL's audio lock) also removes the effect, so the feed is never read again.
  for (int slot = 0; slot < slotCount(); ++slot) {
    const auto& feed = slots_[slot].feed;
    if (feed && feed->dry.load(std::memory_order_acquire)) mix().haltChannel(slot);
  }
}

void MixerOutput::drainFinished() {
  haltDryStreams();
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
  if (alive) holdWhileSilent();
}

void MixerOutput::holdWhileSilent() {
  bool sounding =
      std::any_of(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.chunk != nullptr; });
  if (!sounding) hold_.hold();
}

}  // namespace qv
