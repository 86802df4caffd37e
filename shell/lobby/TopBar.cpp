/*
 * Runs the lobby's top menu: it opens pages, shows the game search on the play button and handles
 * logging out. Events from QuickGame and GameManager go through small state methods to one
 * PlayButtonDisplay, which built creates before it calls idle or listens to the finders. Handlers
 * are registered through keep, and those for finder and key events hold the bar weakly. Log-out is
 * reached from both its button and the back key.
 */
#include "shell/lobby/TopBar.h"

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/app/ProgramClock.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/finder/GameFinderEvent.h"
#include "game/finder/QuickGame.h"
#include "game/manager/GameManager.h"
#include "game/starter/TutorialGameStarter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "shell/common/LobbyPages.h"
#include "shell/common/ShellHost.h"
#include "shell/lobby/PlayButtonDisplay.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowManager.h"

namespace qv {

namespace {
struct MenuLabel {
  const char* part;
  const char* key;
  const char* fallback;
};
constexpr MenuLabel kLabels[] = {
    {"profile", "top_bar_profile_btn", "Profile"}, {"ranklist", "top_bar_ranklist_btn", "Rankings"},
    {"market", "top_bar_market_btn", "Market"},    {"settings", "top_bar_settings_btn", "Settings"},
    {"catalog", "top_bar_catalog_btn", "Catalog"}, {"help", "top_bar_help_btn", "Help"},
    {"home", "top_bar_home_btn", "Home"},          {"logout", "top_bar_logout_btn", "Log out"},
};

// Pairs each skin part with the page it opens. home and logout are left out because they have
// handlers of their own.
constexpr std::pair<const char*, const char*> kMenuPages[] = {
    {"profile", PageNames::kPlayerProfile}, {"ranklist", PageNames::kRankingPage},
    {"market", PageNames::kMarketPage},     {"settings", PageNames::kSettingsPage},
    {"catalog", PageNames::kCatalogPage},   {"help", PageNames::kHelpPage},
};

}  // namespace

std::shared_ptr<TopBar> TopBar::create() {
  // The skin is chosen before the bar exists, so the width comes from the UI context. built
  // repeats the test with the same limit, and the two must agree: a width of 1000 takes the small
  // skin, 1001 the large one.
  const bool small = UiContext::current().stageWidth() <= kSmallSkinUpTo;
  return make<TopBar>({.skin = small ? kSmallSkin : kSkin});
}

// Defined here because the header only declares PlayButtonDisplay, and the unique_ptr needs the
// full type to delete it.
TopBar::~TopBar() = default;

void TopBar::built() {
  ShellBar::built();
  small_ = stageWidth() <= kSmallSkinUpTo;
  // The width must belong to the skin chosen in create, 800 for the small one and 1024 for the
  // large one, or the bar would be scaled by the wrong measure.
  scaleDownToStageWidth(small_ ? kSmallSkinWidth : kSkinWidth);
  for (const auto& label : kLabels) SkinParts::labelButton(visual(), label.part, label.key, label.fallback);
  bindButtons();
  // Has to come before idle and the finder events, which use display_ without checking it.
  display_ = std::make_unique<PlayButtonDisplay>(part<MovieClip>("playButton"));
  idle();
  listenToFinders();
  keep(AppManager::instance().on(KeyboardEvent::kKeyDown, std::weak_ptr<TopBar>(selfAs<TopBar>()),
                                 [](TopBar& self, KeyboardEvent& event) { self.keyDown(event); }));
  alignTop();
  toolTipAt("home", "tip_top_bar_home");
  // Without allowLogout the button is taken out of the skin, and its tool tip is left out with it.
  const bool canLogOut = AppManager::switches().allowLogout;
  SkinParts::setPresent(visual(), "logout", canLogOut);
  if (canLogOut) toolTipAt("logout", "tip_top_bar_logout");
}

void TopBar::bindButtons() {
  bindClick("home", &TopBar::home);
  // Each menu page opens without parameters: the player's own profile, the default tabs.
  for (const auto& [part, page] : kMenuPages)
    keep(SkinParts::onClick(visual(), part, [page = page] { LobbyPages::open(page); }));
  bindClick("playButton.sensor", &TopBar::play);
  bindClick("logout", &TopBar::askLogout);
}

// Either manager may be absent; its events are then not listened to. Both lead to the same idle
// and searching states, so the button looks alike whichever one starts or stops a search.
void TopBar::listenToFinders() {
  std::weak_ptr<TopBar> weak = selfAs<TopBar>();
  using E = GameFinderEvent;
  if (auto finder = AppManager::managers().get<QuickGame>()) {
    keep(finder->on(E::ON_STOP_QUICK_GAME_SEARCH, weak, [](TopBar& self, E&) { self.idle(); }));
    keep(finder->on(E::ON_START_QUICK_GAME_SEARCH, weak, [](TopBar& self, E&) { self.searching(); }));
    keep(finder->on(E::ON_GAME_FOUND, weak, [](TopBar& self, E&) { self.gameFound(); }));
    keep(finder->on(E::ON_QUICK_GAME_EXPAND_SEARCH, weak,
                    [](TopBar& self, E&) { self.display_->show(PlayButtonDisplay::kExpanded); }));
    keep(finder->on(E::ON_QUICK_GAME_AVAILABLE, weak, [](TopBar& self, E&) { self.playerAvailable(); }));
    keep(finder->on(E::ON_QUICK_GAME_AVAILABLE_EXPIRE, weak,
                    [](TopBar& self, E&) { self.availableExpired(); }));
  }
  if (auto manager = AppManager::managers().get<GameManager>()) {
    keep(manager->on(E::ON_COUNTDOWN_STOP, weak, [](TopBar& self, E&) { self.idle(); }));
    keep(manager->on(E::ON_START_GAME_SEARCH, weak, [](TopBar& self, E&) { self.searching(); }));
    keep(manager->on(E::ON_COUNTDOWN_CHANGE, weak,
                     [](TopBar& self, E& event) { self.countdownChange(event); }));
    keep(manager->on(E::ON_COUNTDOWN_FINISH, weak,
                     [](TopBar&, E&) { SoundManager::playSound(SoundAssets::BELL); }));
  }
}

void TopBar::idle() {
  display_->spin(false);
  display_->show(PlayButtonDisplay::kIdle);
}

// The frame is set before the message, so the text goes to the field of the search frame.
void TopBar::searching() {
  display_->spin(true);
  display_->show(PlayButtonDisplay::kSearching);
  display_->setMessage(ClipUtil::languageTextOr("top_bar_searching_text", "Searching..."));
}

// Stays on the search frame and changes only its message; the spinner is left as it was.
void TopBar::gameFound() {
  display_->show(PlayButtonDisplay::kSearching);
  display_->setMessage(ClipUtil::languageTextOr("top_bar_player_found", "Opponent found"));
  AppManager::instance().showNotification(ClipUtil::languageText("top_bar_player_found_notification"),
                                          kFoundNoticeSeconds);
  SoundManager::playSound(SoundAssets::DOUBLE_BELL);
}

// An event without parameters counts as 0. Values 3, 2 and 1 are each shown with a tick, while 0
// is shown silently; the bell belongs to the separate finish event.
void TopBar::countdownChange(const GameFinderEvent& event) {
  const int value = event.params ? event.params->getInt("value") : 0;
  display_->spin(false);
  display_->show(PlayButtonDisplay::kCountdown);
  display_->setCountdown(value);
  if (value > 0) SoundManager::playSound(SoundAssets::CLOCK_TICK);
}

// The horn and the notice at most once in 10 s of the program; the blink every time.
void TopBar::playerAvailable() {
  const std::int64_t now = ProgramClock::nowMs();
  // The gap must be more than 10,000 ms: after a horn at 20,000 another call at 30,000 stays
  // silent, and one at 30,001 sounds.
  if (now - lastTime_ > kHornIntervalMs) {
    SoundManager::playNotification(SoundAssets::HORN);
    AppManager::instance().showNotification(ClipUtil::languageText("top_bar_player_available_notficiation"),
                                            0);
    // Set only when the horn sounds, so frequent calls in between do not push the next one back.
    lastTime_ = now;
  }
  headingBlink();
}

// Undoes both lasting signs of a waiting game, the blink and the notice.
void TopBar::availableExpired() {
  stopHeadingBlink();
  AppManager::instance().hideNotification();
}

void TopBar::headingBlink() {
  display_->startBlink();
}

void TopBar::stopHeadingBlink() {
  display_->stopBlink();
}

// A new registration is sent to the tutorial until that has started. After that the GameManager
// names the page to open, with the play page as the choice when there is no manager.
void TopBar::play() {
  if (AppManager::switches().isNewRegistration && !TutorialGameStarter::tutorialStarted) {
    TutorialGameStarter::create()->start();
    return;
  }
  auto manager = AppManager::managers().get<GameManager>();
  LobbyPages::open(manager ? manager->pageName() : PageNames::kPlayPage);
}

// Within the lobby a page move does what the application's way home does, without rebuilding it.
void TopBar::home() {
  const char* page =
      AppManager::switches().isNewRegistration ? PageNames::kWelcomePage : PageNames::kHomePage;
  // goToHome is the way out only when the lobby reports that it could not open the page.
  if (!LobbyPages::open(page)) AppManager::instance().goToHome();
}

// Only when the lobby has no page to go back to, no window is open and the question is not asked.
void TopBar::keyDown(KeyboardEvent& event) {
  if (event.keyCode() != KeyCode::kBack) return;
  auto section = SectionManager::section();
  if (section && section->hasHistory()) return;
  if (WindowManager::hasFcous() || closePrompt_.open()) return;
  askLogout();
}

void TopBar::askLogout() {
  auto logout = [] {
    // The host's log-out hook may be unset, in which case nothing happens.
    if (auto& out = ShellHost::current().logout) out();
  };
  const auto& switches = AppManager::switches();
  // No question is asked when there is no exit procedure to offer, nor on iOS even if one is set.
  if (!switches.exitProcedure || switches.iOS) {
    logout();
    return;
  }
  // The first answer logs out through the lambda above, and the second runs the platform's exit
  // procedure.
  closePrompt_.ask({"top_bar_prompt_question", "Do you want to log out, or leave the game?"},
                   {{"top_bar_prompt_logout", "Log out"}, logout},
                   {{"top_bar_prompt_exit", "Exit"}, switches.exitProcedure},
                   {"top_bar_prompt_header", "Log out or exit?"});
}

void TopBar::showTips() {
  // Pairs each tip's code with the skin part it points at; the parts must be names the skin has,
  // such as "playButton" for the play tip.
  static constexpr std::pair<const char*, const char*> kTips[] = {
      {"logout_menu_button", "logout"},     {"profile_menu_button", "profile"},
      {"ranklist_menu_button", "ranklist"}, {"market_menu_button", "market"},
      {"play_menu_button", "playButton"},   {"settings_menu_button", "settings"},
      {"catalog_menu_button", "catalog"},   {"help_menu_button", "help"}};
  for (const auto& [code, part] : kTips) tipAt(code, part);
}

void TopBar::teardown() {
  // Dropping the display ends a running blink through its destructor, before the base bar is torn
  // down.
  display_.reset();
  ShellBar::teardown();
}

}  // namespace qv
