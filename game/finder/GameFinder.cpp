/*
 * Holds the search state and countdown that the kinds of finder share. find() opens a search, and
 * gameFound(), gameNotFound(), gameCanceled() or gameDropped() report how it went. Search start
 * and countdown events go out on the game manager, results on the finder itself. Once stopped is
 * set, a found game is ignored until find() clears it.
 */
#include "game/finder/GameFinder.h"

#include "core/app/AppManager.h"
#include "core/records/ServerNumber.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "platform/loop/Timer.h"

namespace qv {

GameFinder::GameFinder()
    : GameFinder(AppManager::managers().get<GameManager>(), AppManager::managers().get<GameLoader>()) {}

GameFinder::GameFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : gameManager_(manager), loader_(loader) {
  // One tick a second, for the silent wait and the visible count together.
  countDownTimer_ = std::make_unique<Timer>(1000, countDownStart + countDownWait);
  // The listeners capture this, so destroy() drops their handles before anything else is released.
  timerListeners_.push_back(countDownTimer_->on(TimerEvent::TIMER, [this](TimerEvent&) { countDownTick(); }));
  timerListeners_.push_back(
      countDownTimer_->on(TimerEvent::TIMER_COMPLETE, [this](TimerEvent&) { onCountDownTimerComplete(); }));
}

GameFinder::~GameFinder() = default;

// Without a manager the event is simply not sent.
void GameFinder::fireOnManager(EventType<GameFinderEvent> type, std::optional<Params> params) {
  if (auto manager = gameManager()) {
    GameFinderEvent event(type.name(), std::move(params));
    manager->dispatchEvent(event);
  }
}

void GameFinder::find(const Params&) {
  searching = true;
  stopped = false;
  fireOnManager(GameFinderEvent::ON_START_GAME_SEARCH);
}

void GameFinder::stop() {
  searching = false;
  found = false;
  stopped = true;
  // Only the current finder is removed: a long-lived one stopping must not end another's game.
  if (auto manager = gameManager(); manager && manager->finder().get() == this) manager->removeFinder();
}

void GameFinder::returnToPlayPage(const Params& params) {
  // Inside the game section a change of page is enough. From elsewhere the running game is ended
  // first, and the page and its parameters travel along as section parameters.
  if (SectionManager::sectionName() == SectionNames::kGamePage) {
    SectionManager::moveToPage(returnToPageName, params);
    return;
  }
  if (auto manager = gameManager()) manager->endGame(Json::object());
  Params sectionParams;
  sectionParams.set("openPage", returnToPageName);
  sectionParams.set("openPageParams", std::make_shared<Params>(params));
  SectionManager::moveToSection(SectionNames::kGamePage, sectionParams);
}

// With a start of 5 and a wait of 2 the value begins at 7. The first tick makes it 6 and stays
// silent; the following ones announce 5, 4 and so on down to 0.
void GameFinder::startCountdown() {
  countDownTimer_->setRepeatCount(countDownStart + countDownWait);
  countDownValue = countDownStart + countDownWait;
  countDownTimer_->reset();
  countDownTimer_->start();
}

// Stops the ticks without telling the manager's listeners, unlike stopCountdown().
void GameFinder::stopCountdownQuietly() {
  if (countDownTimer_) countDownTimer_->stop();
}

void GameFinder::stopCountdown() {
  stopCountdownQuietly();
  fireOnManager(GameFinderEvent::ON_COUNTDOWN_STOP);
}

void GameFinder::countDownTick() {
  --countDownValue;
  if (countDownValue <= countDownStart)
    fireOnManager(GameFinderEvent::ON_COUNTDOWN_CHANGE, Params{{"value", countDownValue}});
}

void GameFinder::onCountDownTimerComplete() {
  // Listeners hear of the finish before the derived finder acts on it.
  fireOnManager(GameFinderEvent::ON_COUNTDOWN_FINISH, Params{{"value", 0}});
  onCountdownComplete();
}

namespace {

// What a "gameFound" push brings, checked before anything of the search changes: rows that are
// not objects read as empty, an unreadable favour as 0.
struct FoundGame {
  Json enemy = Json::object();
  Json hero;
  Json opponent = Json::object();
  int favor = 0;

  static FoundGame read(const Json& data) {
    FoundGame found;
    if (!data.is_object()) return found;
    // Gives null for a missing key or a value that is no object, which lets the caller tell absent
    // from empty.
    auto object = [&data](const char* key) {
      auto it = data.find(key);
      return it != data.end() && it->is_object() ? *it : Json();
    };
    if (Json enemy = object("enemy"); !enemy.is_null()) found.enemy = std::move(enemy);
    // Unlike the other two, the hero may stay null; gameFound() then keeps the manager's present
    // battle hero.
    found.hero = object("hero");
    if (Json opponent = object("opponent"); !opponent.is_null()) found.opponent = std::move(opponent);
    if (auto it = data.find("favor"); it != data.end()) found.favor = wholeNumberOf(*it).value_or(0);
    return found;
  }
};

}  // namespace

void GameFinder::gameFound(const Json& data) {
  if (stopped) return;
  // Everything is read into a checked record before the flags and the manager change.
  const FoundGame game = FoundGame::read(data);
  found = true;
  searching = false;
  std::shared_ptr<User> enemy;
  std::shared_ptr<Hero> opponent;
  if (auto manager = gameManager()) {
    manager->tutorialMode = false;
    // Off for every found game at first; ChallengeFinder::confirm() switches it on again.
    manager->turnTimerEnabled = false;
    enemy = std::make_shared<User>(game.enemy);
    manager->setEnemy(enemy);
    manager->setFavor(game.favor);
    if (game.hero.is_object()) manager->setBattleHero(std::make_shared<Hero>(game.hero));
    opponent = std::make_shared<Hero>(game.opponent);
    manager->setOpponent(opponent);
  }
  // Without a manager neither record is built, so the event then carries null for both.
  GameFinderEvent event(GameFinderEvent::ON_GAME_FOUND, Params{{"user", enemy}, {"hero", opponent}});
  dispatchEvent(event);
}

// Leaves stopped alone, so a game found later is still accepted.
void GameFinder::gameNotFound(const Json&) {
  searching = false;
  GameFinderEvent event(GameFinderEvent::ON_GAME_NOT_FOUND);
  dispatchEvent(event);
}

void GameFinder::gameCanceled(const Json&) {
  // From here on a late gameFound() is ignored.
  stopped = true;
  GameFinderEvent event(GameFinderEvent::ON_GAME_CANCELED);
  dispatchEvent(event);
}

// Only passes the news on; the search flags do not change.
void GameFinder::gameDropped(const Json&) {
  GameFinderEvent event(GameFinderEvent::ON_GAME_DROPPED);
  dispatchEvent(event);
}

void GameFinder::readyToLoad() {
  if (auto gameLoader = loader()) gameLoader->ready();
}

void GameFinder::destroy() {
  // A second call does nothing, so derived classes may call this more than once.
  if (destroyed_) return;
  destroyed_ = true;
  timerListeners_.clear();
  if (countDownTimer_) countDownTimer_->stop();
  gameManager_.reset();
  loader_.reset();
}

}  // namespace qv
