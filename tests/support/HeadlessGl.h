#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/native/NativeWindow.h"
#include "support/VirtualLoopTest.h"

namespace qv::test {

// A hidden window with a current GL context on SDL's offscreen driver (set here explicitly, so a
// test never opens a window on a developer's display). Fails the test when none can be made.
std::shared_ptr<NativeWindow> makeHeadlessWindow(int width, int height,
                                                 std::optional<GlApi> api = std::nullopt);

// 0xAARRGGBB colours compared channel by channel within a tolerance, for pixel tests.
::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

// The pixel at (x, y) of a frame read back as ARGB words, top row first.
inline std::uint32_t pixelAt(const std::vector<std::uint32_t>& frame, int width, int x, int y) {
  return frame[static_cast<std::size_t>(y) * width + x];
}

}  // namespace qv::test
