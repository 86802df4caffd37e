#include "threeD/collision/CollisionRegistration.h"

#include "core/app/AppManager.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/loop/Loop.h"
#include "threeD/collision/CardCollision.h"
#include "threeD/collision/ComboVariants.h"

namespace qv {

namespace {

// The tip queue gives no notice yet when a tip closes, so a queued tip never holds the display:
// it is reported as not shown and the display goes on.
bool queueTip(const std::string& code, const std::string& image, const std::function<void()>&) {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (tips)
    tips->tip(code, PopupTarget{}, Json{{"continueButton", true}, {"closable", false}, {"image", image}});
  return false;
}

// The table hands over its zones' cards when the server's collision arrives; the display's close
// lets the table answer "readyForCollecting" (once, through the table).
void runCollision(const CollisionCards& cards, const Json& combos, const std::function<void()>& onClose) {
  if (cards.empty()) {
    Loop::main().defer(onClose);
    return;
  }
  CardCollision::Config config;
  config.cards = cards;
  config.combos = combos;
  config.tip = queueTip;
  const auto& closeups = BattleViews::hooks().closeupBitmap;
  if (closeups) {
    config.heroPortrait = closeups("hero");
    config.opponentPortrait = closeups("opponent");
  }
  config.onClose = Callback(onClose);
  CardCollision::run(config);
}

}  // namespace

void CollisionRegistration::install() {
  ComboEffect::registerVariant<ComboRed>();
  ComboEffect::registerVariant<ComboBlue>();
  ComboEffect::registerVariant<ComboVine>();
  ComboEffect::registerVariant<ComboWings>();
  auto& views = BattleViews::hooks();
  views.openCollisionDisplay = runCollision;
  views.closeCollisionDisplay = [] { CardCollision::close(); };
}

}  // namespace qv
