/*
 * Encodes the samples of a Synth as MP3 with LAME, feeding them in chunks and collecting the
 * output in one vector.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>

namespace qv::artgen {

std::vector<std::uint8_t> encodeMp3(const Synth& sound, int kbps) {
  lame_global_flags* lame = lame_init();
  // Equal input and output rates keep LAME from resampling.
  lame_set_in_samplerate(lame, sound.rate());
  lame_set_out_samplerate(lame, sound.rate());
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 7);  // fast; the generated tones do not need more
  lame_set_bWriteVbrTag(lame, 0);
  lame_set_write_id3tag_automatic(lame, 0);
  std::vector<std::uint8_t> out;
  // The empty result tells Generator::run() that the file could not be made.
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return out;
  }
  const auto& samples = sound.samples();
  constexpr std::size_t kChunk = 8192;
  // LAME's worst case for a chunk is 1.25 times its samples plus 7200 bytes, here 17440.
  std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
  for (std::size_t offset = 0; offset < samples.size(); offset += kChunk) {
    // The last chunk may be shorter: 20000 samples go in as 8192, 8192 and 3616.
    int count = static_cast<int>(std::min(kChunk, samples.size() - offset));
    int written = lame_encode_buffer_ieee_float(lame, samples.data() + offset, nullptr, count, buffer.data(),
                                                static_cast<int>(buffer.size()));
    if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  // The encoder holds samples back until a frame is full; without the flush the end of the sound
  // would be lost.
  int written = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
  if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  lame_close(lame);
  return out;
}

}  // namespace qv::artgen
