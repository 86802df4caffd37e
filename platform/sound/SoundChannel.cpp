/*
 * Follows one playing sound by the loop's clock, not by asking the output, and forwards volume and
 * stop to the mixer while that still exists. Once stopped or ended, the position stays frozen.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>

#include "platform/loop/Loop.h"
#include "platform/sound/Sound.h"

namespace qv {

SoundChannel::SoundChannel(std::weak_ptr<AudioMixer> mixer, std::shared_ptr<const Sound> sound, int slot,
                           ChannelGroup group, double startMs, double volume)
    : mixer_(std::move(mixer)),
      sound_(std::move(sound)),
      slot_(slot),
      group_(group),
      startMs_(startMs),
      startedAtMicros_(Loop::main().nowMicros()),
      volume_(volume) {}

double SoundChannel::positionMs() const {
  if (!playing_) return endedAtMs_;
  double elapsed = static_cast<double>(Loop::main().nowMicros() - startedAtMicros_) / 1000.0;
  // Started at 2000 ms, the position after 500 ms is 2500, capped at the sound's duration.
  return std::min(sound_->durationMs(), startMs_ + std::max(0.0, elapsed));
}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (!playing_) return;
  if (auto mixer = mixer_.lock()) mixer->setVolume(slot_, volume_);
}

void SoundChannel::stop() {
  if (!playing_) return;
  // Read while playing_ is still set; afterwards positionMs would only return the old endedAtMs_.
  endedAtMs_ = positionMs();
  playing_ = false;
  if (auto mixer = mixer_.lock()) mixer->halt(slot_);
}

void SoundChannel::ended(bool reachedEnd) {
  // After stop() the stored position is kept, even if the finish arrives later.
  if (playing_) endedAtMs_ = reachedEnd ? sound_->durationMs() : positionMs();
  playing_ = false;
  if (!reachedEnd) return;
  Event complete(ON_COMPLETE);
  dispatchEvent(complete);
}

}  // namespace qv
