#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound/AudioMixer.h"
#include "platform/sound/EncodedAudio.h"
#include "platform/sound/PcmBuffer.h"

namespace qv {

// A playable sound, shared by every channel that plays it: decoded audio (interface sounds,
// ready to start at once) or compressed audio each channel decodes while it plays (music).
// Loading by URL is the HTTP client's job; it hands the downloaded bytes to fromMemory or
// streamFromMemory.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  // MP3 (or WAV) bytes decoded at once; nullptr when they cannot be decoded.
  static std::shared_ptr<Sound> fromMemory(std::span<const std::uint8_t> bytes);
  // MP3 bytes kept compressed and decoded in small chunks while they play; other formats (WAV)
  // are decoded at once as by fromMemory. nullptr when they cannot be decoded.
  static std::shared_ptr<Sound> streamFromMemory(std::span<const std::uint8_t> bytes);
  static std::shared_ptr<Sound> fromPcm(PcmBuffer pcm);
  // A streamed sound over compressed audio; nullptr without any.
  static std::shared_ptr<Sound> fromEncoded(std::shared_ptr<const EncodedAudio> encoded);

  // Another sound object over the same audio (no copy of the samples or bytes).
  std::shared_ptr<Sound> share() const;

  bool streamed() const { return encoded_ != nullptr; }
  double durationMs() const { return encoded_ ? encoded_->durationMs() : pcm_->durationMs(); }
  // Memory held by the audio: the decoded samples, or a streamed sound's compressed bytes.
  std::size_t byteSize() const { return encoded_ ? encoded_->byteSize() : pcm_->bytes(); }
  // The decoded audio; null for a streamed sound.
  const std::shared_ptr<const PcmBuffer>& pcm() const { return pcm_; }
  // The compressed audio of a streamed sound; null for a decoded one.
  const std::shared_ptr<const EncodedAudio>& encoded() const { return encoded_; }

  // Starts playing on a new channel; nullptr when there is none (see AudioMixer::play).
  std::shared_ptr<SoundChannel> play(const PlayOptions& options = {}) const;

  explicit Sound(std::shared_ptr<const PcmBuffer> pcm) : pcm_(std::move(pcm)) {}
  Sound(std::shared_ptr<const PcmBuffer> pcm, std::shared_ptr<const EncodedAudio> encoded)
      : pcm_(std::move(pcm)), encoded_(std::move(encoded)) {}

 private:
  std::shared_ptr<const PcmBuffer> pcm_;
  std::shared_ptr<const EncodedAudio> encoded_;
};

}  // namespace qv
