#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace qv {

// A music file kept compressed, as it came: MP3 bytes and their length in the mixer's frames,
// found by scanning every frame header once. Each channel that plays it decodes its own stream
// (Mp3Stream) over these bytes, a small chunk at a time.
class EncodedAudio {
 public:
  // The bytes when they hold MP3 audio that decodes to the mixer's format; nullptr otherwise
  // (also for empty or oversized input).
  static std::shared_ptr<const EncodedAudio> fromMp3(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::size_t frames() const { return frames_; }
  double durationMs() const;
  // The frame at a time from the start, clamped to the end.
  std::size_t frameAt(double ms) const;
  // Memory held: the compressed bytes.
  std::size_t byteSize() const { return bytes_.size(); }

  EncodedAudio(std::vector<std::uint8_t> bytes, std::size_t frames)
      : bytes_(std::move(bytes)), frames_(frames) {}

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t frames_;
};

}  // namespace qv
