#include "hud/HudRegistration.h"

#include "core/section/SectionManager.h"
#include "hud/closeup/CardCloseup.h"

namespace qv {

void HudRegistration::install() {
  static const Callback closeCloseups([] { CardCloseup::closeAll(); });
  auto& callbacks = SectionManager::callbackManager();
  callbacks.remove("sectionClosing", closeCloseups);  // installed once however often this runs
  callbacks.bind("sectionClosing", closeCloseups);
}

}  // namespace qv
