#pragma once

#include <memory>

#include "ui/boxes/DownloadProgress.h"

namespace qv {

class LoaderPool;

// A download pool's progress and run ends, as a progress window follows them. The pool is held
// weakly: a pool that has gone reports nothing.
class LoaderPoolProgress final : public DownloadProgress {
 public:
  explicit LoaderPoolProgress(const std::shared_ptr<LoaderPool>& pool) : pool_(pool) {}

  Subscription onProgress(std::function<void(double percent)> listener) override;
  Subscription onAllLoaded(std::function<void()> listener) override;

 private:
  std::weak_ptr<LoaderPool> pool_;
};

}  // namespace qv
