#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound/AudioMixer.h"
#include "platform/sound/PcmBuffer.h"

namespace qv {

// A playable sound: decoded audio shared by every channel that plays it. Loading by URL is the
// HTTP client's job; it hands the downloaded bytes to fromMemory.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  // MP3 (or WAV) bytes decoded at once; nullptr when they cannot be decoded.
  static std::shared_ptr<Sound> fromMemory(std::span<const std::uint8_t> bytes);
  static std::shared_ptr<Sound> fromPcm(PcmBuffer pcm);

  // Another sound object over the same decoded audio (no copy of the samples).
  std::shared_ptr<Sound> share() const;

  double durationMs() const { return pcm_->durationMs(); }
  // Memory held by the decoded audio.
  std::size_t byteSize() const { return pcm_->bytes(); }
  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }

  // Starts playing on a new channel; nullptr when there is none (see AudioMixer::play).
  std::shared_ptr<SoundChannel> play(const PlayOptions& options = {}) const;

  explicit Sound(std::shared_ptr<const PcmBuffer> pcm) : pcm_(std::move(pcm)) {}

 private:
  std::shared_ptr<const PcmBuffer> pcm_;
};

}  // namespace qv
