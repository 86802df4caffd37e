#pragma once

#include <cstdint>
#include <vector>

#include "ContentIndex.h"
#include "Text.h"

namespace qv::artgen {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;  // PNG or JPEG, as the path's extension says
};

// Paints the picture of a content path at the size that suits its use and encodes it.
Picture paintPicture(const ContentPath& path, const ContentIndex& index, const Text& text);

}  // namespace qv::artgen
