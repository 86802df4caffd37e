#include "shell/common/ShellQuestion.h"

#include "ui/boxes/AlertWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<AlertWindow> ShellQuestion::open() const {
  auto box = open_.lock();
  return box && !box->destroyed() && !box->closed() ? box : nullptr;
}

void ShellQuestion::ask(const std::string& key, const std::string& fallback, std::function<void()> ok) {
  if (open()) return;
  std::string text = ClipUtil::languageText(key);
  open_ = MsgManager::confirm(text.empty() ? fallback : text, "", {{"ok", {Callback([ok = std::move(ok)] {
                                                                      if (ok) ok();
                                                                    })}}});
}

}  // namespace qv
