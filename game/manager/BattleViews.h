#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/section/NamedRegistry.h"
#include "game/manager/CollisionCards.h"
#include "platform/display/Point.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class Card;
class Window;

// What a result window is made with: the header and music keys, the whole result push, and the
// step that leaves the table once it has closed.
struct ResultWindowConfig {
  std::string headerKey;
  std::string battleSound;
  Json stats;
  std::function<void()> onClose;
};

// The result windows by class name ("BattleEndWindow", "VictoryWindow", ...), registered by the
// battle HUD at start-up.
using ResultWindows = NamedRegistry<Window, ResultWindowConfig>;

// The views the battle's table reaches in the layers above it: the HUD's close-ups and combo
// hints, and the collision display with the top bar's portraits. Each layer fills its hooks at
// start-up; an empty one does nothing. What only follows the battle manager (the turn banner, the
// closes at a turn's step or the battle's end) listens to its `BattleViewEvent`s instead, and the
// windows the player is owed go to the `BattleWindowOwner`.
struct BattleViews {
  // A card's close-up over the table, from where the card stands on screen: with the info and close
  // marks, or plain, closing itself after 5 s when timed.
  std::function<void(const std::shared_ptr<Card>& card, const Point& from, bool withInfo, bool timed)>
      openCloseup;
  // The oldest open close-up closes (the table's Escape key).
  std::function<void()> closeFirstCloseup;
  // A combo the player can form, offered at the screen's edge; a tap on it calls click.
  std::function<void(const Json& combo, const std::vector<std::shared_ptr<Card>>& cards,
                     std::function<void()> click)>
      offerCombo;
  std::function<void()> closeComboHints;
  // The battle top bar's close-up picture of "hero" or "opponent"; none without a picture.
  std::function<std::shared_ptr<BitmapData>(const std::string& side)> closeupBitmap;
  // The collision display over the table's cards; onClose runs once it has closed (at once when it
  // shows nothing).
  std::function<void(const CollisionCards& cards, const Json& combos, std::function<void()> onClose)>
      openCollisionDisplay;

  static BattleViews& hooks();
  // Calls the hook when one is installed.
  template <class F, class... A>
  static void call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }
};

}  // namespace qv
