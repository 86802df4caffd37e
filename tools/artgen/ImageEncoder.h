#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace qv::artgen {

// File bytes of a canvas. Both encoders write no time stamps, so the bytes depend on the pixels only.
namespace encode {
std::vector<std::uint8_t> png(const Canvas& canvas);
// JPEG has no alpha: the canvas is flattened onto black first.
std::vector<std::uint8_t> jpeg(const Canvas& canvas, int quality = 86);
}  // namespace encode

}  // namespace qv::artgen
