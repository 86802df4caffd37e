/*
 * Owns a framebuffer with an RGBA8 colour buffer and, on demand, a depth buffer of the same size.
 * create() hands a target back only when GL reports it complete; setDepth() can change it later,
 * bind() aims drawing at it, and readPixels() copies its contents out. They all need the GL
 * context to be current.
 */
#include "platform/screen/RenderTarget.h"

namespace qv {

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, std::string* error) {
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  target->width_ = width;
  target->height_ = height;
  target->framebuffer_ = GlFramebufferHandle::create();
  target->colour_ = GlRenderbufferHandle::create();
  glBindRenderbuffer(GL_RENDERBUFFER, target->colour_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->colour_.id());
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "the frame buffer is incomplete (" + std::to_string(status) + ")";
    return nullptr;
  }
  return target;
}

void RenderTarget::setDepth(bool wanted) {
  if (wanted == hasDepth()) return;
  // The caller may be drawing elsewhere, so its binding is put back at the end. Only the draw
  // binding is saved: afterwards the read binding names that same framebuffer.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  if (wanted) {
    depth_ = GlRenderbufferHandle::create();
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  } else {
    // Detached first, so the framebuffer no longer refers to the renderbuffer when its handle is
    // dropped.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    depth_ = GlRenderbufferHandle();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, width_, height_);
}

std::vector<std::uint32_t> RenderTarget::readPixels() const {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<std::uint32_t> argb(rgba.size() / 4);
  for (int y = 0; y < height_; ++y) {
    // GL's rows run bottom-up.
    const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
    // Bytes R, G, B, A of 10 20 30 FF (hex) become the word 0xFF102030. With a height of 3, output
    // row 0 is read from GL row 2.
    std::uint32_t* out = argb.data() + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x, in += 4)
      out[x] = std::uint32_t{in[3]} << 24 | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
  }
  return argb;
}

}  // namespace qv
