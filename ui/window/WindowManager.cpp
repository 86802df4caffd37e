#include "ui/window/WindowManager.h"

#include <algorithm>

#include "ui/window/ModalWindow.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
std::vector<std::weak_ptr<ModalWindow>>& listed() {
  auto& windows = WindowStack::current().modalStack();
  std::erase_if(windows, [](const auto& weak) { return weak.expired(); });
  return windows;
}
}  // namespace

void WindowManager::add(const std::shared_ptr<ModalWindow>& window) {
  if (!window) return;
  auto& list = listed();
  if (std::none_of(list.begin(), list.end(), [&](const auto& weak) { return weak.lock() == window; }))
    list.push_back(window);
}

void WindowManager::remove(const ModalWindow& window) {
  auto& list = listed();
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& weak) { return weak.lock().get() == &window; });
  if (it != list.end()) list.erase(it);
}

bool WindowManager::hasFcous() {
  return !listed().empty();
}

std::shared_ptr<ModalWindow> WindowManager::topModalWindow() {
  std::shared_ptr<ModalWindow> top;
  for (const auto& weak : listed()) {
    auto window = weak.lock();
    if (window->zOrder() > 0 && (!top || window->zOrder() > top->zOrder())) top = window;
  }
  return top;
}

std::vector<std::shared_ptr<ModalWindow>> WindowManager::windows() {
  std::vector<std::shared_ptr<ModalWindow>> result;
  for (const auto& weak : listed()) result.push_back(weak.lock());
  return result;
}

void WindowManager::resetForTesting() {
  listed().clear();
}

}  // namespace qv
