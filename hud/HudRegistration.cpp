#include "hud/HudRegistration.h"

#include "core/section/SectionManager.h"
#include "game/manager/BattleViews.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/result/ResultRegistration.h"
#include "hud/turn/TurnMessage.h"

namespace qv {

void HudRegistration::install() {
  static const Callback closeCloseups([] { CardCloseup::closeAll(); });
  auto& callbacks = SectionManager::callbackManager();
  callbacks.remove("sectionClosing", closeCloseups);  // installed once however often this runs
  callbacks.bind("sectionClosing", closeCloseups);

  auto& views = BattleViews::hooks();
  views.closeAllCloseups = [] { CardCloseup::closeAll(); };
  views.showTurnMessage = [](const std::string& header, const std::string& text, int rage, int calmness) {
    TurnMessage::instance()->setMessage(header, text, rage, calmness);
    TurnMessage::instance()->render();
  };
  views.hideTurnMessage = [] { TurnMessage::instance()->hide(); };
  views.positionTurnMessage = [](const std::string& at) { TurnMessage::instance()->positionHorizontaly(at); };
  ResultRegistration::install();
}

}  // namespace qv
