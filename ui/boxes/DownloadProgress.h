#pragma once

#include <functional>

#include "platform/event/Subscription.h"

namespace qv {

// What a progress window follows of a download pool: the run's overall progress in percent, and
// the end of the run. A pool offers it (the image library's pool follows later); listeners
// registered here end with their subscriptions.
class DownloadProgress {
 public:
  virtual ~DownloadProgress() = default;
  [[nodiscard]] virtual Subscription onProgress(std::function<void(double percent)> listener) = 0;
  [[nodiscard]] virtual Subscription onAllLoaded(std::function<void()> listener) = 0;
};

}  // namespace qv
