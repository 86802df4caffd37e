/*
 * Keeps one alert per pause and reports when the last is gone. The callbacks hold a lifetime
 * watch, so a window that outlives this object no longer reaches its handlers.
 */
#include "game/manager/PauseWindows.h"

#include <algorithm>

#include "ui/boxes/AlertWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

PauseWindows::PauseWindows(Handlers handlers) : handlers_(std::move(handlers)) {}

PauseWindows::~PauseWindows() = default;

void PauseWindows::open() {
  // The callback is made before its window, so it finds the window through this slot; the weak
  // pointer keeps the callback from owning it.
  auto slot = std::make_shared<std::weak_ptr<AlertWindow>>();
  NamedCallbacks callbacks;
  callbacks["ok"] = {Callback([this, alive = lifetime_.watch()] {
    if (alive && handlers_.ok) handlers_.ok();
  })};
  callbacks["onClose"] = {Callback([this, alive = lifetime_.watch(), slot] {
    if (alive) closed(slot->lock());
  })};
  auto window = MsgManager::alert(ClipUtil::languageText(kText), callbacks, {.okOnly = true});
  *slot = window;
  open_.push_back(window);
  latest_ = window;
}

void PauseWindows::closeLatest() {
  if (auto window = latest_.lock(); window && std::find(open_.begin(), open_.end(), window) != open_.end())
    window->close();
}

void PauseWindows::closed(const std::shared_ptr<AlertWindow>& window) {
  const auto before = open_.size();
  std::erase(open_, window);
  // The size test ignores a window already removed, so allClosed runs once per emptied list.
  if (open_.size() != before && open_.empty() && handlers_.allClosed) handlers_.allClosed();
}

}  // namespace qv
