#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/AudioOutput.h"

namespace qv {

class Sound;
class SoundChannel;

// Channel groups: music has slots of its own, so a burst of effects never takes the channels
// two music tracks need while one fades out and the next begins.
enum class ChannelGroup { Effects, Music };

struct PlayOptions {
  double startMs = 0;  // where in the sound to begin
  double volume = 1;   // 0 to 1
  ChannelGroup group = ChannelGroup::Effects;
};

// The process-wide mixer: owns the audio device and the output, hands out channels from the
// slots of each group and turns a slot's finish into the channel's completion notice.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr int kMusicSlots = 4;
  static constexpr int kEffectSlots = 28;

  static AudioMixer& instance();
  // A fresh mixer on a fresh device; with an output given (a VirtualOutput in tests), slots end
  // by the loop's clock instead of SDL_mixer. Channels of the previous mixer go quiet and inert.
  static AudioMixer& resetForTesting(std::unique_ptr<AudioOutput> output = nullptr);

  ~AudioMixer();

  const AudioDevice& device() const { return *device_; }
  AudioOutput& output() { return *output_; }

  // nullptr when the group has no free slot, the start lies at or past the sound's end, or a
  // streamed sound's decoder cannot open there.
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<const Sound>& sound, const PlayOptions& options);
  // The channels sounding now, in slot order.
  std::vector<std::shared_ptr<SoundChannel>> channels() const;
  int freeSlots(ChannelGroup group) const;
  void stopAll();

 private:
  friend class SoundChannel;
  AudioMixer(std::unique_ptr<AudioDevice> device, std::unique_ptr<AudioOutput> output);
  static std::shared_ptr<AudioMixer> create(std::unique_ptr<AudioOutput> output);

  void halt(int slot) { output_->halt(slot); }
  void setVolume(int slot, double volume) { output_->setVolume(slot, volume); }
  void onSlotFinished(int slot);
  std::pair<int, int> slotRange(ChannelGroup group) const;
  int freeSlot(ChannelGroup group) const;

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<std::shared_ptr<SoundChannel>> slots_;  // a slot is busy until its finish arrives
};

}  // namespace qv
