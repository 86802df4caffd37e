#pragma once

#include <optional>

namespace qv {

// The colour offsets an effect moves a display object's colour transform to; channels left out
// are not touched.
struct ColorOffsets {
  std::optional<double> redOffset;
  std::optional<double> greenOffset;
  std::optional<double> blueOffset;
};

}  // namespace qv
