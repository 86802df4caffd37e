#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv {

// Writes cairo ARGB32 words (premultiplied, top row first) as a PNG file.
class PngWriter {
 public:
  static bool write(const std::filesystem::path& path, const std::vector<std::uint32_t>& argb, int width,
                    int height);
};

}  // namespace qv
