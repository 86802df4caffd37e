/*
 * Hands out a fixed set of output slots to playing sounds and keeps a SoundChannel in each busy
 * one. play() finds a free slot in the sound's group, starts the output on it and records the
 * channel; the output's finish handler later leads to onSlotFinished, which empties the slot and
 * tells the channel. A slot counts as free exactly when its entry in slots_ is null.
 */
#include "platform/sound/AudioMixer.h"

#include <algorithm>

#include "platform/loop/Loop.h"
#include "platform/sound/MixerOutput.h"
#include "platform/sound/Mp3Stream.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace qv {

namespace {
constexpr int kSlots = AudioMixer::kMusicSlots + AudioMixer::kEffectSlots;

std::shared_ptr<AudioMixer>& currentMixer() {
  static std::shared_ptr<AudioMixer> mixer;
  return mixer;
}
}  // namespace

// The device is made before the output that plays on it. A null output means the real MixerOutput
// on the main loop.
std::shared_ptr<AudioMixer> AudioMixer::create(std::unique_ptr<AudioOutput> output) {
  auto device = std::make_unique<AudioDevice>();
  if (!output) output = std::make_unique<MixerOutput>(kSlots, Loop::main());
  auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer(std::move(device), std::move(output)));
  // The handler holds the mixer weakly: the mixer owns the output that keeps the handler, so a
  // strong pointer would make a cycle and neither would be destroyed.
  mixer->output_->setFinishHandler([weak = std::weak_ptr<AudioMixer>(mixer)](int slot) {
    if (auto self = weak.lock()) self->onSlotFinished(slot);
  });
  return mixer;
}

AudioMixer& AudioMixer::instance() {
  auto& mixer = currentMixer();
  if (!mixer) mixer = create(nullptr);
  return *mixer;
}

AudioMixer& AudioMixer::resetForTesting(std::unique_ptr<AudioOutput> output) {
  auto& mixer = currentMixer();
  mixer.reset();  // the old device closes before the new one opens
  mixer = create(std::move(output));
  return *mixer;
}

// slots_ is sized from output_, so output_ must be declared before slots_ in the class; members
// are initialised in declaration order.
AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device, std::unique_ptr<AudioOutput> output)
    : device_(std::move(device)),
      output_(std::move(output)),
      slots_(static_cast<std::size_t>(output_->slotCount())) {}

AudioMixer::~AudioMixer() {
  // Cleared first, so that halting the slots below cannot call back into a mixer being destroyed.
  output_->setFinishHandler(nullptr);
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (!slots_[slot]) continue;
    output_->halt(static_cast<int>(slot));
    slots_[slot]->ended(false);
  }
  output_.reset();  // before the device it plays on
}

// Half-open ranges: music takes the first slots, effects the rest. If the output has no more than
// kMusicSlots, effects get an empty range and cannot play.
std::pair<int, int> AudioMixer::slotRange(ChannelGroup group) const {
  int count = static_cast<int>(slots_.size());
  int musicEnd = std::min(kMusicSlots, count);
  return group == ChannelGroup::Music ? std::pair{0, musicEnd} : std::pair{musicEnd, count};
}

int AudioMixer::freeSlot(ChannelGroup group) const {
  auto [first, end] = slotRange(group);
  for (int slot = first; slot < end; ++slot)
    if (!slots_[slot]) return slot;
  return -1;
}

int AudioMixer::freeSlots(ChannelGroup group) const {
  auto [first, end] = slotRange(group);
  return static_cast<int>(std::count(slots_.begin() + first, slots_.begin() + end, nullptr));
}

// Returns null when there is no sound, the start lies at or past its end, the group has no free
// slot or the output refuses. The slot is filled only after the output has started, so a failure
// leaves nothing to undo.
std::shared_ptr<SoundChannel> AudioMixer::play(const std::shared_ptr<const Sound>& sound,
                                               const PlayOptions& options) {
  if (!sound) return nullptr;
  const auto& pcm = sound->pcm();
  const auto& encoded = sound->encoded();
  std::size_t startFrame = encoded ? encoded->frameAt(options.startMs) : pcm->frameAt(options.startMs);
  if (startFrame >= (encoded ? encoded->frames() : pcm->frames())) return nullptr;
  int slot = freeSlot(options.group);
  if (slot < 0) return nullptr;
  double volume = std::clamp(options.volume, 0.0, 1.0);
  if (encoded) {
    auto stream = Mp3Stream::open(encoded, startFrame);
    if (!stream || !output_->startStream(slot, std::move(stream), volume)) return nullptr;
  } else if (!output_->start(slot, pcm, startFrame, volume)) {
    return nullptr;
  }
  // Worked out from the frame really used, not from the requested time: frame kRate / 2 gives 500
  // ms.
  double startMs = static_cast<double>(startFrame) * 1000.0 / PcmBuffer::kRate;
  auto channel =
      std::make_shared<SoundChannel>(weak_from_this(), sound, slot, options.group, startMs, volume);
  slots_[slot] = channel;
  return channel;
}

std::vector<std::shared_ptr<SoundChannel>> AudioMixer::channels() const {
  std::vector<std::shared_ptr<SoundChannel>> playing;
  for (const auto& channel : slots_)
    if (channel && channel->playing()) playing.push_back(channel);
  return playing;
}

void AudioMixer::stopAll() {
  // Walks the copy made by channels(), so a slot emptied during stop() does not disturb the loop.
  for (const auto& channel : channels()) channel->stop();
}

void AudioMixer::onSlotFinished(int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size()) || !slots_[slot]) return;
  auto channel = std::move(slots_[slot]);  // the slot is free before anyone hears of the end
  // The local pointer keeps the channel alive through this call, even if nobody else holds it.
  channel->ended(channel->playing());
}

}  // namespace qv
