#pragma once

#include <cstdint>
#include <vector>

#include "Synth.h"

namespace qv::artgen {

// Constant bit rate mono MP3 without ID3 or VBR tags, so the bytes follow from the samples alone.
std::vector<std::uint8_t> encodeMp3(const Synth& sound, int kbps);

}  // namespace qv::artgen
