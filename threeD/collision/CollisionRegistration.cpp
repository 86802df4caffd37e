#include "threeD/collision/CollisionRegistration.h"

#include "core/app/AppManager.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TipEvent.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/loop/Loop.h"
#include "threeD/collision/CardCollision.h"
#include "threeD/collision/ComboVariants.h"

namespace qv {

// The display waits for a tip it queued until the tip leaves the queue; a tip the queue did not
// take (closed, skipped or without a text) holds nothing.
bool CollisionRegistration::queueTip(const std::string& code, const std::string& image,
                                     const std::function<void()>& closed) {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return false;
  // The listener holds its own subscription; cancelling it when it fires lets both go.
  auto waiting = std::make_shared<Subscription>();
  *waiting = tips->on(TipEvent::ON_TIP_CLOSED, [waiting, code, closed](TipEvent& event) {
    if (event.code() != code || !waiting->active()) return;
    waiting->cancel();
    if (closed) closed();
  });
  if (tips->tip(code, PopupTarget{}, Json{{"continueButton", true}, {"closable", false}, {"image", image}}))
    return true;
  waiting->cancel();
  return false;
}

namespace {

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
  config.tip = CollisionRegistration::queueTip;
  const auto& closeups = BattleViews::hooks().closeupBitmap;
  if (closeups) {
    config.heroPortrait = closeups("hero");
    config.opponentPortrait = closeups("opponent");
  }
  // Readiness never waits on a tip: one the display queued and the player left open closes with it.
  config.onClose = Callback([onClose] {
    if (auto tips = AppManager::managers().get<TutorialManager>())
      for (const char* code : {CardCollision::kComboTip, CardCollision::kSumsTip, CardCollision::kMergeTip})
        tips->removeTip(code);
    if (onClose) onClose();
  });
  CardCollision::run(config);
}

}  // namespace

void CollisionRegistration::install() {
  ComboEffect::registerVariant<ComboRed>();
  ComboEffect::registerVariant<ComboBlue>();
  ComboEffect::registerVariant<ComboVine>();
  ComboEffect::registerVariant<ComboWings>();
  BattleViews::hooks().openCollisionDisplay = runCollision;
}

}  // namespace qv
