/*
 * Plugs the HUD into the hooks through which the table and battle code ask for badges, close-ups
 * and combo hints, and defines the battle listeners as a managed role. The hooks hold functions,
 * so the bar, card or window concerned is looked up or made when a hook is called, not at install.
 */
#include "hud/HudRegistration.h"

#include "core/app/AppManager.h"
#include "core/section/SectionManager.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "hud/HudBattleListeners.h"
#include "hud/badges/CardNumber.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "hud/closeup/RandomDeckStrip.h"
#include "hud/combo/ComboHelperButton.h"
#include "hud/info/CardInfoWindow.h"
#include "hud/result/ResultRegistration.h"
#include "hud/turn/TurnMessage.h"

namespace qv {

void HudRegistration::install() {
  // Static, so a second run hands remove the very callback that the first run bound, not a new
  // object around the same code.
  static const Callback closeCloseups([] { CardCloseup::closeAll(); });
  auto& callbacks = SectionManager::callbackManager();
  callbacks.remove("sectionClosing", closeCloseups);  // installed once however often this runs
  callbacks.bind("sectionClosing", closeCloseups);

  CardCloseup::setAvailableWidth(RandomDeckStrip::width);  // clear of the random deck
  CardCloseupWithInfo::setInfoOpener([](const std::shared_ptr<Card>& card) { CardInfoWindow::open(card); });
  TurnMessage::rebuild();  // the run's one banner, made on first use
  CardNumber::install();
  auto& views = BattleViews::hooks();
  views.closeFirstCloseup = [] { CardCloseup::closeFirst(); };
  views.offerCombo = [](const Json& combo, const std::vector<std::shared_ptr<Card>>& cards,
                        std::function<void()> click) {
    ComboHelperButton::Config config;
    config.combo = combo;
    config.cards = cards;
    // The click is wrapped so that an empty function from the caller is skipped; calling an empty
    // std::function would throw.
    config.events = {{"click", {Callback([click] {
                        if (click) click();
                      })}}};
    ComboHelperButton::create(config);
  };
  views.closeComboHints = [] { ComboHelperButton::closeAll(); };
  // The collision display's portraits are the top bar's avatar close-ups.
  views.closeupBitmap = [](const std::string& side) -> std::shared_ptr<BitmapData> {
    // Asked for at each call, because the bar changes from battle to battle; with no current bar
    // there is no picture.
    auto bar = BattleTopBar::current();
    return bar ? bar->closeupPicture(side) : nullptr;
  };
  views.openCloseup = [](const std::shared_ptr<Card>& card, const Point& from, bool withInfo, bool timed) {
    CardCloseup::Config config;
    config.card = card;
    config.fromPosition = from;
    config.enableTimer = timed;
    // The casts to void give both branches one type, whatever the two open calls return.
    withInfo ? void(CardCloseupWithInfo::open(config)) : void(CardCloseup::open(config));
  };
  // The banner, the close-ups, the hints and the collision display follow the run's battle manager.
  AppManager::managers().define<HudBattleListeners>(ManagerRegistry::Role::BattleViews, [] {
    // The manager is fetched when the listeners are made; a null one yields listeners that follow
    // nothing.
    return std::make_shared<HudBattleListeners>(AppManager::managers().get<GameManager>());
  });
  ResultRegistration::install();
}

}  // namespace qv
