/*
 * Fences a presented frame and waits on it, for a bounded time, before the next; the stored
 * context generation keeps a sync from being used in a context that never made it.
 */
#include "platform/screen/FrameFence.h"

#include "platform/gfx3d/GlContextLife.h"

namespace qv {

void FrameFence::markPresented() {
  forget();
  sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  generation_ = GlContextLife::current();
}

void FrameFence::waitForLast() {
  if (sync_ && generation_ == GlContextLife::current())
    glClientWaitSync(sync_, GL_SYNC_FLUSH_COMMANDS_BIT, kMaxWaitNanos);
  forget();
}

void FrameFence::forget() {
  // A lost context took its syncs along.
  if (sync_ && generation_ == GlContextLife::current()) glDeleteSync(sync_);
  sync_ = nullptr;
  generation_ = 0;
}

}  // namespace qv
