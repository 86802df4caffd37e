/*
 * Gives the generator tests their path lists, the folder of generated files and format checks made
 * on raw bytes. Both folders come from macros set by the build.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Generator.h"

namespace qv::test {

inline std::filesystem::path listsDir() {
  return QUARVYN_ARTGEN_LISTS;
}
inline std::filesystem::path contentDir() {
  return QUARVYN_CONTENT_DIR;
}

inline std::vector<std::string> list(const char* name) {
  return artgen::Generator::readList(listsDir() / name);
}

// A file that can't be opened gives an empty vector, so callers test for emptiness first.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool isPng(const std::vector<std::uint8_t>& b) {
  // More than 24 bytes also covers the size fields at 16 to 23 that pictureSize() reads.
  return b.size() > 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}
inline bool isJpeg(const std::vector<std::uint8_t>& b) {
  // The end marker is checked too, so a picture cut short fails.
  return b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF && b[b.size() - 2] == 0xFF &&
         b[b.size() - 1] == 0xD9;
}
// An MPEG audio frame header at the start (no ID3 tag is written).
inline bool isMp3(const std::vector<std::uint8_t>& b) {
  return b.size() > 4 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

// Width and height from the PNG header or the JPEG frame marker.
inline std::optional<std::pair<int, int>> pictureSize(const std::vector<std::uint8_t>& b) {
  // Big-endian: bytes 0x01 0x90 give 400.
  auto be16 = [&](std::size_t i) { return (b[i] << 8) | b[i + 1]; };
  if (isPng(b)) return std::pair{(be16(16) << 16) | be16(18), (be16(20) << 16) | be16(22)};
  if (!isJpeg(b)) return std::nullopt;
  for (std::size_t i = 2; i + 9 < b.size();) {
    if (b[i] != 0xFF) return std::nullopt;
    int marker = b[i + 1];
    // The frame segment stores height before width.
    if (marker >= 0xC0 && marker <= 0xC3) return std::pair{be16(i + 7), be16(i + 5)};
    // The length counts its own two bytes but not the marker: length 16 at offset 2 leads to
    // offset 20.
    i += 2 + be16(i + 2);
  }
  return std::nullopt;
}

}  // namespace qv::test
