#pragma once

namespace qv {

// Makes the GL driver's command buffers let go of what they drew with. llvmpipe records a frame's
// commands into one of a few buffers, takes the first one it has finished with, and drops a
// buffer's references (textures, render targets) only when it takes that buffer up again. After
// a busy stretch the buffers past the first kept the deleted table's 4-sample target and textures
// until the next battle. Empty commands flushed back to back, while the one before is still being
// drawn, take each buffer up once. Harmless to a driver that does not keep such references.
class DriverCommandBuffers {
 public:
  // How many empty flushes: more than the buffers the driver makes.
  static constexpr int kFlushes = 8;

  // Needs a current context; leaves the framebuffer binding as it was.
  static void letGo();
};

}  // namespace qv
