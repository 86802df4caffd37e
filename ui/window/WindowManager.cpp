/*
 * Works on the modal window list of whichever WindowStack is current and keeps no state of its
 * own, so installing another stack switches these calls to that stack's list.
 */
#include "ui/window/WindowManager.h"

#include <typeinfo>

#include "core/app/OpenedScreens.h"
#include "core/util/ObjectUtil.h"
#include "platform/lifetime/LiveList.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
LiveList<ModalWindow>& listed() {
  auto& windows = WindowStack::current().modalStack();
  return windows;
}
}  // namespace

void WindowManager::add(const std::shared_ptr<ModalWindow>& window) {
  if (window) {
    const ModalWindow& shown = *window;
    OpenedScreens::noteWindow(ObjectUtil::className(typeid(shown)));
  }
  listed().addOnce(window);
}

void WindowManager::remove(const ModalWindow& window) {
  listed().remove(&window);
}

bool WindowManager::hasFcous() {
  return !listed().empty();
}

std::shared_ptr<ModalWindow> WindowManager::topModalWindow() {
  std::shared_ptr<ModalWindow> top;
  // Windows at 0 or below are skipped, and the strict comparison keeps the earlier of two equals:
  // with zOrders 0, 210 and 210 the second window is returned.
  for (const auto& window : listed().items())
    if (window->zOrder() > 0 && (!top || window->zOrder() > top->zOrder())) top = window;
  return top;
}

std::vector<std::shared_ptr<ModalWindow>> WindowManager::windows() {
  return listed().items();
}

void WindowManager::resetForTesting() {
  listed().clear();
}

}  // namespace qv
