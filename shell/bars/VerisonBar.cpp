/*
 * Builds the version bar and writes the content version into its label.
 */
#include "shell/bars/VerisonBar.h"

#include "core/app/AppManager.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<VerisonBar> VerisonBar::create() {
  return make<VerisonBar>({.skin = kSkin});
}

void VerisonBar::built() {
  ShellBar::built();
  // A skin without this label still gives a working bar, just with no text.
  if (auto label = part<TextField>("version_label"))
    label->setText(std::string("v") + AppManager::contentVersion());
  onTopRightOf();
}

}  // namespace qv
