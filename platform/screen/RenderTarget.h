#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx3d/GlResource.h"

namespace qv {

// The framebuffer a frame is composed in, at the device's pixel size: colour, plus 16-bit depth
// while a 3D view draws straight into it. It keeps the last frame for presenting and
// screenshots.
class RenderTarget {
 public:
  static std::unique_ptr<RenderTarget> create(int width, int height, std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_.id(); }
  void bind() const;
  // Attaches or lets go of the depth buffer (a full screen of pixels that only a view
  // drawing straight into this framebuffer uses). Made, it is cleared with the next frame.
  void setDepth(bool wanted);
  bool hasDepth() const { return depth_.live(); }
  // The frame as cairo ARGB32 words (0xAARRGGBB), top row first.
  std::vector<std::uint32_t> readPixels() const;

 private:
  RenderTarget() = default;

  GlFramebufferHandle framebuffer_;
  GlRenderbufferHandle colour_;
  GlRenderbufferHandle depth_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace qv
