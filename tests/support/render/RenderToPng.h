#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace qv::test {

struct RenderOptions {
  int width = 0;  // 0: the object's own bounds (from its origin)
  int height = 0;
  double scale = 1;
  std::uint32_t background = 0x00000000;  // unpremultiplied ARGB; transparent by default
};

// Draws a display tree as the screen would (its own transform, looks and filters included) into a
// new bitmap, the object's origin at the bitmap's top-left corner.
BitmapDataPtr renderToBitmap(const DisplayObject& object, const RenderOptions& options = {});
bool writePng(const BitmapData& bitmap, const std::filesystem::path& path);
// Renders and writes build/screens/<relative>, for people to look at.
std::filesystem::path renderToScreens(const DisplayObject& object, const std::string& relative,
                                      const RenderOptions& options = {});
// Compares with a golden PNG under tests/<goldenDir>/<name>.png: every channel within tolerance,
// allowing a small share of pixels to differ more (antialiasing). With QUARVYN_UPDATE_GOLDEN=1 the
// golden is written instead. A failure writes the actual picture beside the build's screens.
::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& goldenDir,
                                         const std::string& name, int tolerance = 6,
                                         double allowedShare = 0.002);
// Renders once, writes build/screens/<goldenDir>/<name>.png for people and compares with the golden.
::testing::AssertionResult looksLikeGolden(const DisplayObject& object, const std::string& goldenDir,
                                           const std::string& name, const RenderOptions& options = {});

}  // namespace qv::test
