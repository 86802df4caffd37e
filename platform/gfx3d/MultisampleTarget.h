#pragma once

#include <epoxy/gl.h>

#include "platform/gfx3d/GlResource.h"

namespace qv {

// An off-screen colour and depth buffer with several samples per pixel: a 3D view draws into it
// and resolves it into the screen's framebuffer, so its edges are smoothed. Made again at a new
// size, sample count or context. While the scene stands still it can rest: the last frame is kept
// resolved, one sample a pixel and no depth (an eighth of the 4-sample buffers' memory), and the
// sample buffers are made again by the next begin().
class MultisampleTarget {
 public:
  // False when the driver cannot make one (the view then draws straight to the screen).
  bool prepare(int width, int height, int samples);
  // Binds it for drawing, cleared to the colour the screen was cleared with; false when the
  // sample buffers, let go by a rest, cannot be made again (failed() from then on).
  bool begin(const float clearColour[4]);
  // Copies its frame into the framebuffer drawFramebuffer at (x, y) (bottom-left origin), which
  // stays bound.
  void resolveInto(GLuint drawFramebuffer, int x, int y);
  // Keeps the last frame resolved and lets the sample buffers go; nothing without a frame.
  void rest();
  // The last prepare could not make one.
  bool failed() const { return failed_; }
  // It still holds the last frame drawn into it (not made again since): resolving it again shows
  // that frame without drawing the scene.
  bool holdsFrame() const { return holdsFrame_; }
  // The sample buffers are alive (not let go by a rest).
  bool holdsSamples() const { return framebuffer_.live(); }

 private:
  bool makeSampleBuffers();
  void letGoOfRestingFrame();

  GlFramebufferHandle framebuffer_;
  GlRenderbufferHandle colour_;
  GlRenderbufferHandle depth_;
  GlFramebufferHandle restingFramebuffer_;
  GlRenderbufferHandle restingColour_;
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  int count_ = 0;
  bool failed_ = false;
  bool holdsFrame_ = false;
};

}  // namespace qv
