#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/PcmBuffer.h"
#include "platform/sound/Sound.h"

namespace qv::test {

// A square wave of the given length and amplitude (0 to 1), in the mixer's format.
inline PcmBuffer squareWave(double ms, double amplitude = 0.5) {
  PcmBuffer pcm;
  auto frames = static_cast<std::size_t>(ms * PcmBuffer::kRate / 1000.0);
  auto level = static_cast<std::int16_t>(amplitude * 32767);
  pcm.samples.resize(frames * PcmBuffer::kChannels);
  for (std::size_t i = 0; i < frames; ++i) {
    std::int16_t value = (i / 50) % 2 ? level : static_cast<std::int16_t>(-level);
    pcm.samples[2 * i] = pcm.samples[2 * i + 1] = value;
  }
  return pcm;
}

inline std::shared_ptr<Sound> tone(double ms, double amplitude = 0.5) {
  return Sound::fromPcm(squareWave(ms, amplitude));
}

// A mono 16-bit WAV file of a square wave at a rate of its own, as a download would deliver it.
inline std::vector<std::uint8_t> wavFile(double ms, int rate = 22050) {
  auto frames = static_cast<std::uint32_t>(ms * rate / 1000.0);
  std::uint32_t dataBytes = frames * 2;
  std::vector<std::uint8_t> file;
  auto put = [&](const void* data, std::size_t size) {
    auto* bytes = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size);
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  u32(36 + dataBytes);
  put("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  put("data", 4);
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i / 20) % 2 ? 8000 : -8000));
  return file;
}

// A file the content target generates, by its content path ("/data/music/menu/menu_field.mp3");
// empty when it is missing.
inline std::vector<std::uint8_t> packagedFile(const std::string& path) {
  std::ifstream file(QUARVYN_BINARY_DIR "/content/packaged" + path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace qv::test
