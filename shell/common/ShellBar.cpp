#include "shell/common/ShellBar.h"

#include "core/app/AppManager.h"
#include "game/tutorial/TutorialManager.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/skin/UiSkins.h"

namespace qv {

void ShellBar::configure(const Config& config) {
  Config own = config;
  if (!own.visual && !own.skin.empty()) own.visual = UiSkins::instantiate(own.skin);
  if (!own.zOrder) own.zOrder = ZOrder::TOOL_BAR;
  Widget::configure(own);
}

void ShellBar::teardown() {
  clicks_.clear();
  Widget::teardown();
}

void ShellBar::tipAt(const std::string& code, const std::string& path) const {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  // A bar knows nothing of the page beside it: its bubble keeps clear of every button it can.
  TipConfig tip;
  tip.keepClearOfButtons = true;
  tips->tip(code, path.empty() ? nullptr : part(path), tip);
}

void ShellBar::toolTipAt(const std::string& path, const std::string& key) const {
  if (auto target = part(path)) UiContext::current().addToolTip(target, key);
}

}  // namespace qv
