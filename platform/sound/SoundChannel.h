#pragma once

#include <cstdint>
#include <memory>

#include "platform/event/EventDispatcher.h"
#include "platform/sound/AudioMixer.h"

namespace qv {

// One playing instance of a sound. The caller may keep it to change its volume while it plays,
// read its position and stop it. When the sound reaches its end the channel raises ON_COMPLETE
// on the loop's thread; a channel stopped by stop() raises nothing.
class SoundChannel : public EventDispatcher {
 public:
  static constexpr EventType<Event> ON_COMPLETE{"soundComplete"};

  SoundChannel(std::weak_ptr<AudioMixer> mixer, std::shared_ptr<const Sound> sound, int slot,
               ChannelGroup group, double startMs, double volume);

  const std::shared_ptr<const Sound>& sound() const { return sound_; }
  ChannelGroup group() const { return group_; }
  int slot() const { return slot_; }

  bool playing() const { return playing_; }
  // Milliseconds from the sound's start; after the end or a stop, where it ended.
  double positionMs() const;
  double volume() const { return volume_; }
  // 0 to 1; heard at once while the channel plays.
  void setVolume(double volume);
  // Silences the channel at once, without a completion notice.
  void stop();

 private:
  friend class AudioMixer;
  void ended(bool reachedEnd);

  std::weak_ptr<AudioMixer> mixer_;
  std::shared_ptr<const Sound> sound_;
  int slot_;
  ChannelGroup group_;
  double startMs_;
  std::int64_t startedAtMicros_;
  double volume_;
  bool playing_ = true;
  double endedAtMs_ = 0;
};

}  // namespace qv
