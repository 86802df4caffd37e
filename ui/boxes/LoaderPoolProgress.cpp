/*
 * Forwards a loader pool's progress and success events to plain callbacks, and returns an empty
 * subscription when the pool has gone or the callback is empty.
 */
#include "ui/boxes/LoaderPoolProgress.h"

#include "assets/loader/LoaderPool.h"
#include "assets/loader/LoaderPoolEvent.h"

namespace qv {

Subscription LoaderPoolProgress::onProgress(std::function<void(double percent)> listener) {
  auto pool = pool_.lock();
  // Calling an empty std::function throws, so none is registered.
  if (!pool || !listener) return {};
  return pool->on(LoaderPoolEvent::ON_PROGRESS,
                  [listener](LoaderPoolEvent& event) { listener(event.progress); });
}

Subscription LoaderPoolProgress::onAllLoaded(std::function<void()> listener) {
  auto pool = pool_.lock();
  if (!pool || !listener) return {};
  return pool->on(LoaderPoolEvent::ON_SUCCESS, [listener](LoaderPoolEvent&) { listener(); });
}

}  // namespace qv
