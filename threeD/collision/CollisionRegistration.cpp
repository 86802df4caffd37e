#include "threeD/collision/CollisionRegistration.h"

#include "core/app/AppManager.h"
#include "game/manager/BattleTable.h"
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

void openCollision(const Json& combos) {
  auto manager = AppManager::managers().get<GameManager>();
  auto table = manager ? manager->table() : nullptr;
  if (!table) return;  // no table shown: nobody collects
  std::weak_ptr<GameManager> weak = manager;
  auto collected = [weak] {
    if (auto battle = weak.lock(); battle && battle->table()) battle->readyForCollecting();
  };
  CollisionCards cards = table->collisionCards();
  if (cards.empty()) {
    Loop::main().defer(collected);
    return;
  }
  CardCollision::Config config;
  config.cards = std::move(cards);
  config.combos = combos;
  config.tip = queueTip;
  const auto& closeups = BattleViews::hooks().closeupBitmap;
  if (closeups) {
    config.heroPortrait = closeups("hero");
    config.opponentPortrait = closeups("opponent");
  }
  config.onClose = Callback(collected);
  CardCollision::run(config);
}

}  // namespace

void CollisionRegistration::install() {
  ComboEffect::registerVariant<ComboRed>();
  ComboEffect::registerVariant<ComboBlue>();
  ComboEffect::registerVariant<ComboVine>();
  ComboEffect::registerVariant<ComboWings>();
  auto& views = BattleViews::hooks();
  views.openCollisionDisplay = openCollision;
  views.closeCollisionDisplay = [] { CardCollision::close(); };
}

}  // namespace qv
