/*
 * Loads a page's data behind a progress window in two stages: first the batch of calls, then the
 * pictures those answers ask for, and finally ready. alive_ is a token for one run; callbacks hold
 * it weakly, so cancel() or a new start() silences whatever is still under way.
 */
#include "heroes/profile/ProfileLoading.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/RpcPool.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"

namespace qv {

ProfileLoading::~ProfileLoading() {
  cancel();
}

void ProfileLoading::start(std::vector<Rpc::Config> calls, std::function<std::vector<std::string>()> pictures,
                           std::function<void()> ready) {
  // Ends an earlier run first, so its callbacks can't touch the new one's state.
  cancel();
  alive_ = std::make_shared<bool>(true);
  pictures_ = std::move(pictures);
  ready_ = std::move(ready);
  std::weak_ptr<bool> alive = alive_;
  RpcPool::Config batch;
  batch.rpcs = std::move(calls);
  batch.complete = [this, alive](RpcEvent&) {
    if (alive.lock()) answered();
  };
  pool_ = RpcPool::create(std::move(batch));
  ProgressWindow::Config progress;
  auto library = AppManager::managers().get<ImageLibrary>();
  if (library && library->imageLoader())
    progress.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  progress.onOpen = Callback([this, alive] {
    // The calls go out only once the window opens, so pool_ has to be created before the window.
    if (alive.lock() && pool_) pool_->request();
  });
  progress_ = ProgressWindow::create(progress);
  progress_->render();
}

void ProfileLoading::answered() {
  if (auto pool = std::exchange(pool_, nullptr)) pool->destroy();
  std::weak_ptr<bool> alive = alive_;
  auto done = [this, alive] {
    if (!alive.lock()) return;
    if (auto progress = std::exchange(progress_, nullptr)) progress->close();
    // ready is moved out and called last, so it may start another load or destroy this object.
    if (auto ready = std::exchange(ready_, nullptr)) ready();
  };
  auto library = AppManager::managers().get<ImageLibrary>();
  // Asked for only now, since the list may depend on what the calls brought in.
  const auto paths = pictures_ ? pictures_() : std::vector<std::string>{};
  if (!library || paths.empty()) {
    done();
    return;
  }
  library->loadMore(paths, done);
}

bool ProfileLoading::running() const {
  return progress_ != nullptr;
}

void ProfileLoading::cancel() {
  // The token goes first, so anything that closing the window or destroying the pool sets off
  // finds the run already over. Calling this with nothing running is harmless.
  alive_.reset();
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  if (auto pool = std::exchange(pool_, nullptr)) pool->destroy();
  pictures_ = nullptr;
  ready_ = nullptr;
}

}  // namespace qv
