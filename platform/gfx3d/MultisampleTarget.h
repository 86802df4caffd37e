#pragma once

#include <epoxy/gl.h>

#include "platform/gfx3d/GlResource.h"

namespace qv {

// An off-screen colour buffer with several samples per pixel: a 3D view draws into it and resolves
// it into the screen's framebuffer, so its edges are smoothed. It has no depth buffer (2 bytes a
// sample more): the draw list paints the opaque surfaces farthest first, closed boxes show only
// their outer faces, and the transparent ones, drawn after them, lie on or above them. Made again
// at a new size, sample count or context.
class MultisampleTarget {
 public:
  // False when the driver cannot make one (the view then draws straight to the screen).
  bool prepare(int width, int height, int samples);
  // Binds it for drawing, cleared to the colour the screen was cleared with.
  void begin(const float clearColour[4]);
  // Copies it into the framebuffer drawFramebuffer at (x, y) (bottom-left origin), which stays bound.
  void resolveInto(GLuint drawFramebuffer, int x, int y);
  // Deletes the buffers (16 bytes a pixel at 4 samples) now; the next prepare makes them again.
  void release();
  bool holdsBuffers() const { return framebuffer_.live(); }
  // The last prepare could not make one.
  bool failed() const { return failed_; }
  // It still holds the last frame drawn into it (not made again since): resolving it again shows
  // that frame without drawing the scene.
  bool holdsFrame() const { return holdsFrame_; }

 private:
  GlFramebufferHandle framebuffer_;
  GlRenderbufferHandle colour_;
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  bool failed_ = false;
  bool holdsFrame_ = false;
};

}  // namespace qv
