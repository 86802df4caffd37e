#pragma once

#include <epoxy/gl.h>

#include <cstdint>

namespace qv {

// Keeps at most one presented frame in the driver's hands: the next frame's GL commands wait
// until the last one is drawn. A software driver otherwise queues frames ahead, and each queued
// frame's command buffer it allocates stays with the driver, holding the textures and targets
// that frame drew with after we delete them (a screen-sized layer for the rest of the run).
class FrameFence {
 public:
  // How long a frame waits for the last one at most; past it the frame goes on regardless.
  static constexpr GLuint64 kMaxWaitNanos = 200'000'000;

  FrameFence() = default;
  FrameFence(const FrameFence&) = delete;
  FrameFence& operator=(const FrameFence&) = delete;
  ~FrameFence() { forget(); }

  // After a frame's commands have been handed over (flush or swap).
  void markPresented();
  // Before the next frame's commands: waits for the marked frame, then forgets it.
  void waitForLast();
  bool pending() const { return sync_ != nullptr; }

 private:
  void forget();

  GLsync sync_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace qv
