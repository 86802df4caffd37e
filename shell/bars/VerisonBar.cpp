#include "shell/bars/VerisonBar.h"

#include "core/app/AppManager.h"
#include "platform/text/TextField.h"

namespace qv {

std::shared_ptr<VerisonBar> VerisonBar::create() {
  std::shared_ptr<VerisonBar> bar(new VerisonBar);
  bar->configure({.skin = kSkin});
  if (auto label = bar->part<TextField>("version_label"))
    label->setText(std::string("v") + AppManager::contentVersion());
  bar->onTopRightOf();
  return bar;
}

}  // namespace qv
