/*
 * Runs a challenge from the request to the creation of the game. Once the game is found a
 * countdown starts, and its end leads to confirm(), either directly or through a question about
 * the level gap. Stopping, a busy opponent or a cancellation by the other side breaks this off.
 */
#include "game/finder/ChallengeFinder.h"

#include <cstdlib>

#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "game/service/PlayMessage.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

ChallengeFinder::ChallengeFinder(Config config)
    : GameFinder(),
      opponentUserId(config.opponentUserId),
      opponentUserName(std::move(config.opponentUserName)),
      initiating(config.initiating) {}

ChallengeFinder::ChallengeFinder(Config config, std::shared_ptr<GameManager> manager,
                                 std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)),
      opponentUserId(config.opponentUserId),
      opponentUserName(std::move(config.opponentUserName)),
      initiating(config.initiating) {}

// Does not go through GameFinder::find(), so no search start is announced and the search flags
// stay as they are.
void ChallengeFinder::find(const Params&) {
  Play::command("challengeOpponent", {{"opponentUserId", opponentUserId}});
}

void ChallengeFinder::ready(const Hero& hero) {
  Play::command("acceptChallengeGame", {{"opponentUserId", opponentUserId}, {"heroId", hero.id}});
}

void ChallengeFinder::opponentHeroChange(const Json& hero, int userId) {
  // A userId of 0 means the sender was not named, and the hero is then accepted.
  if ((userId != 0 && userId != opponentUserId) || !hero.is_object()) return;
  opponent = std::make_shared<Hero>(hero);
  GameFinderEvent event(GameFinderEvent::ON_OPPONENT_HERO_CHANGE, Params{{"hero", opponent}});
  dispatchEvent(event);
}

void ChallengeFinder::stop() {
  // Comes first, while this finder is still registered with the manager, whose listeners hear that
  // the countdown stopped.
  stopCountdown();
  const int opponentId = opponentUserId;  // read before the manager lets go of this finder
  Play::cancelChallenge(opponentId);
  GameFinder::stop();
}

void ChallengeFinder::cancelChallengeAndReturn() {
  stop();
  SectionManager::moveToPageWithinSection(SectionNames::kGamePage, PageNames::kPlayPage, {});
}

void ChallengeFinder::playerBusy() {
  if (!initiating || found || stopped) return;
  cancelChallengeAndReturn();
}

void ChallengeFinder::gameFound(const Json& data) {
  // The base returns early too, but without this check a stopped finder would still start its
  // countdown.
  if (stopped) return;
  GameFinder::gameFound(data);
  startCountdown();
}

void ChallengeFinder::onCountdownComplete() {
  auto manager = gameManager();
  std::shared_ptr<Hero> other = opponent;
  if (manager) {
    // The hero pushed to this finder comes first; the one stored on the manager only fills in. It
    // is cleared afterwards so that it cannot be taken for the opponent of a later challenge.
    if (!other && manager->challengeOpponentHero().is_object())
      other = std::make_shared<Hero>(manager->challengeOpponentHero());
    manager->setChallengeOpponentHero(Json());
  }
  const auto& mine = manager ? manager->hero() : nullptr;
  // Levels 10 and 14 start at once, 10 and 15 ask first. If either hero is unknown there is
  // nothing to compare, and the game starts without a question.
  if (!other || !mine || std::abs(mine->level - other->level) <= kLevelGapToConfirm) {
    confirm();
    return;
  }
  // The window's callbacks may run after the finder is gone, so they hold it weakly and then do
  // nothing.
  std::weak_ptr<GameFinder> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<ChallengeFinder>(weak.lock()); };
  confirmWindow_ = MsgManager::confirm(ClipUtil::languageText("challenge_game_opponent_level_confirm"), "",
                                       {{"ok", {Callback([self] {
                                           if (auto finder = self()) finder->confirm();
                                         })}},
                                        {"cancel", {Callback([self] {
                                           if (auto finder = self()) finder->cancelChallengeAndReturn();
                                         })}}});
}

void ChallengeFinder::confirm() {
  confirmWindow_.reset();
  // gameFound() switched the turn timer off; a challenge game is played with it on.
  if (auto manager = gameManager()) manager->turnTimerEnabled = true;
  Play::command("createChallengeGame");
}

void ChallengeFinder::gameCanceled(const Json& data) {
  // A push without a usable user id must not cancel a challenge whose opponent id is 0.
  if (play::intIn(data, "userId") != opponentUserId || opponentUserId == 0) return;
  GameFinder::gameCanceled(data);
  if (auto manager = gameManager()) manager->setChallengeOpponentHero(Json());
  MsgManager::warn(ClipUtil::languageText(initiating ? "challange_finder_other_decline"
                                                     : "challange_finder_other_abandon"));
  stopCountdown();
  // The member is emptied before close(), so code reached from closing no longer finds the window
  // here.
  if (auto window = std::exchange(confirmWindow_, nullptr); window && !window->closed()) window->close();
}

void ChallengeFinder::destroy() {
  if (auto window = std::exchange(confirmWindow_, nullptr); window && !window->closed()) window->close();
  opponent.reset();
  GameFinder::destroy();
}

}  // namespace qv
