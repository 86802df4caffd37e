#include "ui/messages/ProgressManager.h"

#include "ui/boxes/ProgressWindow.h"

namespace qv {

namespace {
struct Shared {
  std::shared_ptr<ProgressWindow> window;
  int count = 0;
};
// Never freed, so a window still shown at exit is not torn down during static destruction.
Shared& shared() {
  static auto* state = new Shared();
  return *state;
}
}  // namespace

std::shared_ptr<ProgressWindow> ProgressManager::start() {
  auto& state = shared();
  // A window closed by someone else is not reused.
  if (state.window && (state.window->closed() || state.window->destroyed())) state.window.reset();
  if (!state.window) {
    state.window = ProgressWindow::create();
    state.window->doLayout();
  }
  ++state.count;
  return state.window;
}

void ProgressManager::finish() {
  auto& state = shared();
  if (state.count > 0) --state.count;
  if (state.count > 0) return;
  if (auto window = std::exchange(state.window, nullptr)) window->close();
}

int ProgressManager::count() {
  return shared().count;
}

std::shared_ptr<ProgressWindow> ProgressManager::window() {
  return shared().window;
}

void ProgressManager::resetForTesting() {
  shared() = Shared();
}

}  // namespace qv
