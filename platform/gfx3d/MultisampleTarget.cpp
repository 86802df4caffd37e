#include "platform/gfx3d/MultisampleTarget.h"

#include <algorithm>

namespace qv {

namespace {

GLuint boundDrawFramebuffer() {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  return static_cast<GLuint>(bound);
}

// Binds the framebuffer, attaches the buffers and tells whether it is complete; the draw
// framebuffer bound before is bound again.
bool attach(const GlFramebufferHandle& framebuffer, GLuint colour, GLuint depth) {
  const GLuint previous = boundDrawFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  if (depth != 0)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return complete;
}

void storage(const GlRenderbufferHandle& buffer, int samples, GLenum format, int width, int height) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

}  // namespace

bool MultisampleTarget::prepare(int width, int height, int samples) {
  const bool made = framebuffer_.live() || restingFramebuffer_.live();
  if (made && width == width_ && height == height_ && samples == samples_) return !failed_;
  width_ = width;
  height_ = height;
  samples_ = samples;
  failed_ = false;
  holdsFrame_ = false;
  letGoOfRestingFrame();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  count_ = std::min(samples, static_cast<int>(most));
  return makeSampleBuffers();
}

bool MultisampleTarget::makeSampleBuffers() {
  colour_ = GlRenderbufferHandle::create();
  depth_ = GlRenderbufferHandle::create();
  framebuffer_ = GlFramebufferHandle::create();
  storage(colour_, count_, GL_RGBA8, width_, height_);
  storage(depth_, count_, GL_DEPTH24_STENCIL8, width_, height_);
  failed_ = count_ < 2 || !attach(framebuffer_, colour_.id(), depth_.id());
  return !failed_;
}

void MultisampleTarget::letGoOfRestingFrame() {
  restingFramebuffer_.reset();
  restingColour_.reset();
}

bool MultisampleTarget::begin(const float clearColour[4]) {
  if (!framebuffer_.live() && !makeSampleBuffers()) return false;
  letGoOfRestingFrame();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  holdsFrame_ = true;
  return true;
}

void MultisampleTarget::resolveInto(GLuint drawFramebuffer, int x, int y) {
  const GLuint source = framebuffer_.live() ? framebuffer_.id() : restingFramebuffer_.id();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
}

void MultisampleTarget::rest() {
  if (!framebuffer_.live() || !holdsFrame_) return;
  restingColour_ = GlRenderbufferHandle::create();
  restingFramebuffer_ = GlFramebufferHandle::create();
  storage(restingColour_, 0, GL_RGBA8, width_, height_);
  if (!attach(restingFramebuffer_, restingColour_.id(), 0)) {
    letGoOfRestingFrame();  // the sample buffers keep the frame
    return;
  }
  const GLuint previous = boundDrawFramebuffer();
  resolveInto(restingFramebuffer_.id(), 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  framebuffer_.reset();
  colour_.reset();
  depth_.reset();
}

}  // namespace qv
