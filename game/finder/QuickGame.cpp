/*
 * Runs the ranked search from the start command through the server's pushes to the request for the
 * game. A found game starts two things side by side: the countdown, which ends by asking for the
 * game, and the loading of the opponent's pictures, which ends by declaring the player ready to
 * load. The flags isSearching, found and stopped decide which late pushes and callbacks still
 * count. A separate timer offers a way out when a widened search finds nobody.
 */
#include "game/finder/QuickGame.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/build/InvitationProvider.h"
#include "core/section/PageNames.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "game/service/PlayMessage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Loop.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// Null data gives an event without params; other data, even an empty object, travels under "data".
void announce(GameFinder& finder, EventType<GameFinderEvent> type, const Json& data = Json()) {
  GameFinderEvent event(type, data.is_null() ? std::nullopt : std::optional<Params>(Params{{"data", data}}));
  finder.dispatchEvent(event);
}

// Notices are on unless the user record says otherwise: only false or a numeric 0 turns them off,
// while a missing flag or one of another type leaves them on.
bool rankingNoticesOff() {
  const Json& user = AppManager::instance().user();
  if (!user.is_object() || !user.contains("popup_notify_ranking")) return false;
  const Json& flag = user["popup_notify_ranking"];
  return flag.is_boolean() ? !flag.get<bool>() : flag.is_number() && flag.get<double>() == 0;
}

}  // namespace

QuickGame::QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)) {}

QuickGame::~QuickGame() {
  waitFormRankingTimer_.cancel();
}

// Names a page only while isSearching is set, so it returns nothing once the countdown has
// completed.
std::optional<std::string> QuickGame::pageName() const {
  if (isSearching) return std::string(PageNames::kQuickGamePage);
  return std::nullopt;
}

void QuickGame::startQuickGameSearch() {
  if (isSearching) return;
  // Clearing stopped matters most: gameFound ignores every game while it is set.
  found = opponentLoaded = stopped = false;
  // Set before the notice, so listeners that ask for pageName already get the search page.
  isSearching = true;
  auto manager = gameManager();
  // Without a manager or a chosen hero the command carries heroId 0.
  const int heroId = manager && manager->hero() ? manager->hero()->id : 0;
  Play::command("startQuickGameSearch", {{"heroId", heroId}});
  announce(*this, GameFinderEvent::ON_START_QUICK_GAME_SEARCH);
}

void QuickGame::stopQuickGameSearch(bool playerLeft, const Params& returnParams) {
  GameFinder::stop();
  // The server is told only if a search is still running and it did not end the search itself. The
  // stop notice and the return to the play page below happen in either case.
  if (isSearching) {
    isSearching = false;
    if (playerLeft)
      MsgManager::warn(ClipUtil::languageText("ranking_game_player_left"));
    else
      Play::command("stopQuickGameSearch");
    stopCountdownQuietly();
  }
  waitFormRankingTimer_.cancel();
  announce(*this, GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH);
  returnToPlayPage(returnParams);
}

void QuickGame::quickGameStop() {
  if (!isSearching) return;
  auto manager = gameManager();
  if (manager && manager->finder().get() != this) {
    // Another kind of game took over meanwhile: the search is over, that game stays.
    isSearching = found = false;
    // From here on a late gameFound for this search is ignored.
    stopped = true;
    stopCountdownQuietly();
    waitFormRankingTimer_.cancel();
    announce(*this, GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH);
    return;
  }
  stopQuickGameSearch(true);
}

// Works out which of the player's heroes suit a waiting game. The result is stored even during a
// search, but announced only outside one.
void QuickGame::checkAvailable(const Json& data) {
  if (rankingNoticesOff()) return;
  gameAvailableInfo = data;
  auto manager = gameManager();
  if (!manager || manager->heroList().empty()) return;
  gameAvailable = false;
  // Heroes from the previous push must not linger, as the map is only added to below.
  gameAvailableHeroes.clear();
  const Json levels = data.is_object() ? data.value("levels", Json::object()) : Json::object();
  const Json offsets = data.is_object() ? data.value("offsets", Json::object()) : Json::object();
  if (levels.is_object())
    for (const auto& hero : manager->heroList())
      for (const auto& [key, unused] : levels.items()) {
        const int level = play::toInt(Json(key));
        const int offset = offsets.is_object() && offsets.contains(key) ? play::toInt(offsets[key]) : 0;
        // The offset widens the level both ways, ends included: level 10 with offset 2 suits
        // heroes of level 8 to 12. A level without an offset needs an exact match.
        if (level - offset <= hero->level && level + offset >= hero->level) {
          gameAvailable = true;
          // Keyed by hero id, so a hero that fits several levels is kept once.
          gameAvailableHeroes[hero->id] = hero;
        }
      }
  if (isSearching) return;
  announce(*this,
           gameAvailable ? GameFinderEvent::ON_QUICK_GAME_AVAILABLE
                         : GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE,
           data);
}

void QuickGame::quickGameExpandSearch(const Json& data) {
  announce(*this, GameFinderEvent::ON_QUICK_GAME_EXPAND_SEARCH, data);
  gameAvailable = false;
  // Each widening restarts the 30 s wait, so the window opens only after a full wait since the
  // last one.
  waitFormRankingTimer_.cancel();
  // A weak reference keeps the pending timer from prolonging the finder's life.
  std::weak_ptr<GameFinder> self = weak_from_this();
  waitFormRankingTimer_ = Loop::main().after(kNoPlayersMs, [self] {
    if (auto finder = std::static_pointer_cast<QuickGame>(self.lock())) finder->openNoPlayersWindow();
  });
}

void QuickGame::openNoPlayersWindow() {
  auto manager = gameManager();
  // Skips the window if a battle is already running or an earlier window is still held.
  if ((manager && manager->gameRunning()) || waitForRankingMessage_) return;
  // The finder owns the window and the window owns these callbacks; a strong reference here would
  // tie them into a cycle.
  std::weak_ptr<GameFinder> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<QuickGame>(weak.lock()); };
  ResizeableAlertWindow::Config config;
  config.item = inviteButtonRow();
  config.header = ClipUtil::languageText("ranking_game_no_players_found_header");
  config.message = ClipUtil::languageText("ranking_game_no_players_found");
  // The button roles are easy to mix up: "ok" is "not now" and lets the search go on, while
  // "cancel" is "let's try", which stops it and returns to the play page with challengeMode set.
  config.buttonLabels = {.ok = ClipUtil::languageText("ranking_game_no_players_found_not_now"),
                         .cancel = ClipUtil::languageText("ranking_game_no_players_found_lets_try")};
  config.callbacks = {{"ok", {Callback([self] {
                         // Dropping the reference lets a later widening open the window again.
                         if (auto finder = self()) finder->waitForRankingMessage_.reset();
                       })}},
                      {"cancel", {Callback([self] {
                         auto finder = self();
                         if (!finder) return;
                         finder->waitForRankingMessage_.reset();
                         finder->stopQuickGameSearch(false, Params{{"challengeMode", true}});
                       })}}};
  waitForRankingMessage_ = ResizeableAlertWindow::create(config);
  waitForRankingMessage_->doLayout();
}

std::shared_ptr<Component> QuickGame::inviteButtonRow() {
  // Nobody to play with now: a friend may be asked to join.
  auto invite =
      WindowHugeButton::create({.label = ClipUtil::languageText("add_contact_invite_button"),
                                .click = [](const std::shared_ptr<Button>&) {
                                  if (auto provider = AppManager::managers().get<InvitationProvider>())
                                    provider->inviteDialog();
                                }});
  if (invite->graphic()) invite->graphic()->setName("inviteFriendButton");
  ListLayout::Config list;
  list.center = true;
  list.items = {invite};
  return ListLayout::create(list);
}

void QuickGame::closeNoPlayersWindow() {
  // The member is emptied before the window closes, so code run by the closing finds no window
  // held here.
  if (auto window = std::exchange(waitForRankingMessage_, nullptr); window && !window->closed())
    window->close();
}

void QuickGame::gameFound(const Json& data) {
  // A game found just after the player stopped must not start a countdown.
  if (stopped) return;
  GameFinder::gameFound(data);
  // An opponent is there, so neither the pending offer to give up nor an open window applies any
  // more.
  waitFormRankingTimer_.cancel();
  closeNoPlayersWindow();
  gameAvailable = false;
  auto manager = gameManager();
  if (manager) manager->turnTimerEnabled = true;
  // Starts without waiting for the pictures, so slow images do not delay the request for the game.
  startCountdown();
  auto opponent = manager ? manager->opponent() : nullptr;
  auto library = AppManager::managers().get<ImageLibrary>();
  // With no pictures to fetch the next step runs at once; otherwise the player side would never be
  // declared ready.
  if (!library || !opponent || !opponent->heroAvatar) {
    opponentAvatarLoaded(opponent);
    return;
  }
  std::weak_ptr<GameFinder> self = weak_from_this();
  // The opponent is captured so that the callback can tell whether it is still the current one.
  library->loadMore(opponent->heroAvatar->getImageUrls(), [self, opponent] {
    if (auto finder = std::static_pointer_cast<QuickGame>(self.lock()))
      finder->opponentAvatarLoaded(opponent);
  });
}

void QuickGame::opponentAvatarLoaded(const std::shared_ptr<Hero>& opponent) {
  auto manager = gameManager();
  // A later game or a stop meanwhile: this opponent is no longer the one to wait for.
  if (!found || stopped || !manager || manager->opponent() != opponent) return;
  // Set before the event, so its listeners already see the finder's new state.
  opponentLoaded = true;
  GameFinderEvent event(GameFinderEvent::ON_QUICK_GAME_OPPONENT_LOADED,
                        Params{{"user", manager->enemy()}, {"hero", opponent}});
  dispatchEvent(event);
  readyToLoad();
}

void QuickGame::onCountdownComplete() {
  // Cleared first, so a stop after this point sends no stopQuickGameSearch for a search that is
  // over. found stays set, which lets gameDropped still recognise the lost game.
  isSearching = false;
  Play::command("createRankingGame");
}

void QuickGame::gameCanceled(const Json& data) {
  GameFinder::gameCanceled(data);
  // Runs with playerLeft false, so a search still marked as running is also ended on the server;
  // the warning below gives the reason.
  stopQuickGameSearch();
  MsgManager::warn(ClipUtil::languageText("ranking_game_player_drop"));
}

void QuickGame::gameDropped(const Json& data) {
  // A non-zero "drop" ends the search. With 0, a drop after the countdown, when isSearching is
  // false but found is true, still leads to a new search.
  if (play::intIn(data, "drop") != 0) {
    stopQuickGameSearch();
  } else if (!stopped && (isSearching || found)) {
    // The found game is gone, during its countdown or after it asked for the game: the countdown
    // must not ask for it, and the player searches again instead of waiting on a dead game.
    stopCountdownQuietly();
    // startQuickGameSearch returns at once while this is set, so it must be cleared to search
    // again. That call then clears found as well.
    isSearching = false;
    startQuickGameSearch();
  }
  GameFinder::gameDropped(data);
}

}  // namespace qv
