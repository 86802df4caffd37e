#include "platform/gfx3d/DriverCommandBuffers.h"

#include "platform/gfx3d/GlResource.h"

namespace qv {

void DriverCommandBuffers::letGo() {
  if (GlContextLife::current() == 0) return;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  // Everything drawn so far is finished first, so that every buffer is free to be taken.
  glFinish();
  auto colour = GlRenderbufferHandle::create();
  glBindRenderbuffer(GL_RENDERBUFFER, colour.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  auto framebuffer = GlFramebufferHandle::create();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.id());
  for (int i = 0; i < kFlushes; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

}  // namespace qv
