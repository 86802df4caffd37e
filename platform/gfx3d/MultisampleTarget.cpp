/*
 * Keeps a multisampled colour buffer and reuses it until the size, sample count or context
 * changes. A frame goes through prepare, begin, the caller's drawing and then resolveInto, which
 * blits the samples down to one per pixel. While holdsFrame is true, prepare and resolveInto alone
 * show the same picture again.
 */
#include "platform/gfx3d/MultisampleTarget.h"

#include <algorithm>

namespace qv {

bool MultisampleTarget::prepare(int width, int height, int samples) {
  // Compares the count asked for, not the clamped one: asking for 8 where the driver allows 4
  // still matches next time. A refusal is remembered the same way.
  if (framebuffer_.live() && width == width_ && height == height_ && samples == samples_) return !failed_;
  width_ = width;
  height_ = height;
  samples_ = samples;
  failed_ = false;
  holdsFrame_ = false;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const int count = std::min(samples, static_cast<int>(most));
  colour_ = GlRenderbufferHandle::create();
  framebuffer_ = GlFramebufferHandle::create();
  glBindRenderbuffer(GL_RENDERBUFFER, colour_.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_.id());
  // Fewer than 2 samples would smooth nothing, so that counts as a refusal too.
  failed_ = count < 2 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return !failed_;
}

void MultisampleTarget::release() {
  framebuffer_.reset();
  colour_.reset();
  width_ = height_ = samples_ = 0;
  holdsFrame_ = false;
}

void MultisampleTarget::begin(const float clearColour[4]) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor, which would leave old pixels outside it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  holdsFrame_ = true;
}

void MultisampleTarget::resolveInto(GLuint drawFramebuffer, int x, int y) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
}

}  // namespace qv
