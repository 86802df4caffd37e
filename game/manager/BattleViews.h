#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/section/NamedRegistry.h"
#include "game/manager/CollisionCards.h"
#include "platform/display/Point.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class Card;
class DisplayObject;
class Hero;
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

// The views above the game logic that the battle manager and the play service reach: the battle
// HUD's banner, close-ups and hints, the collision display, the announcement windows and
// the chat's challenges. Each layer fills its hooks at start-up. An empty hook that only follows
// the battle (a banner, a hint, a close-up) does nothing; one that opens a window the player is
// owed (a result of the server's, a challenge) is a failure and is reported.
struct BattleViews {
  // A card's close-up over the table, from where the card stands on screen: with the info and close
  // marks, or plain, closing itself after 5 s when timed.
  std::function<void(const std::shared_ptr<Card>& card, const Point& from, bool withInfo, bool timed)>
      openCloseup;
  std::function<void()> closeAllCloseups;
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
  std::function<void()> closeCollisionDisplay;
  std::function<void(const std::string& header, const std::string& text, int rage, int calmness)>
      showTurnMessage;
  std::function<void()> hideTurnMessage;
  // A hero's info popup at the target; current: the battle's values; closeSeconds 0: stays open.
  std::function<void(const std::shared_ptr<DisplayObject>& target, const std::shared_ptr<Hero>& hero,
                     bool current, int closeSeconds)>
      openHeroInfo;
  std::function<void(const std::string& position)> positionTurnMessage;
  std::function<void(const Json& stats)> openLevelUp;
  std::function<void(const Json& params)> openAchievement;
  std::function<void(const Json& params, const std::shared_ptr<Hero>& hero)> openQuestComplete;
  std::function<void(const Json& params, const std::shared_ptr<Hero>& hero)> openCampaignComplete;
  std::function<void()> openFastRegistration;
  // The survey, when the play pages find it due (the shell's survey window decides).
  std::function<void()> openSurveyWhenDue;
  std::function<void(const std::string& userName, int userId)> challengeByPlayer;
  std::function<void(const std::string& userName, int userId)> declineChallenge;
  // The tournament's match call notice, shown; closing it is the caller's to watch.
  std::function<std::shared_ptr<Window>(const std::string& contentCode)> openTournamentCall;

  static BattleViews& hooks();
  // Calls the hook when one is installed.
  template <class F, class... A>
  static void call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }
  // Calls the hook; without one, reports that the window named has no layer to open it.
  template <class F, class... A>
  static void require(std::string_view window, const F& hook, A&&... args) {
    if (hook)
      hook(std::forward<A>(args)...);
    else
      reportMissing(window);
  }
  static void reportMissing(std::string_view window);
};

}  // namespace qv
