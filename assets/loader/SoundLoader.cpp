#include "assets/loader/SoundLoader.h"

namespace qv {

std::string SoundLoader::accept(std::span<const std::uint8_t> body) {
  if (!decoder_) return {};
  sound_ = decoder_(body);
  if (!sound_) return "the sound cannot be decoded";
  dropBody();  // the decoded sound is what is kept
  return {};
}

}  // namespace qv
