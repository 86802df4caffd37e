#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

// Decoded audio in the mixer's output format: interleaved signed 16-bit stereo at kRate.
struct PcmBuffer {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr std::size_t kBytesPerFrame = kChannels * sizeof(std::int16_t);

  std::vector<std::int16_t> samples;

  std::size_t frames() const { return samples.size() / kChannels; }
  std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
  double durationMs() const { return static_cast<double>(frames()) * 1000.0 / kRate; }
  // The frame at a time from the start, clamped to the end.
  std::size_t frameAt(double ms) const { return frameAt(ms, frames()); }
  // The frame at a time from the start of audio that is frames long, clamped to its end.
  static std::size_t frameAt(double ms, std::size_t frames);
};

}  // namespace qv
