#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// The bytes of a PNG of one colour (0xAARRGGBB, unpremultiplied).
std::string pngBytes(int width, int height, std::uint32_t argb = 0xFF336699);

// A content folder as the generator lays it out: the list of packaged pictures and each one as
// a PNG of its own size, from 8 x 8 up.
void writePackagedFolder(const std::filesystem::path& root, const std::vector<std::string>& paths);

}  // namespace qv::test
