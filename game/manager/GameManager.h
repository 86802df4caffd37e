#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/section/PageNames.h"
#include "game/board/BattleBoard.h"
#include "game/board/BoardEvent.h"
#include "game/board/DeckNames.h"
#include "game/board/MoveRules.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"
#include "game/deck/OpponentEvent.h"
#include "game/manager/BattleDecks.h"
#include "game/manager/ConnectionPause.h"
#include "game/manager/HeroRegistry.h"
#include "game/service/PlayMessage.h"
#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/value/Params.h"

namespace qv {

class BattleTable;
class BattleViewEvent;
class Campaign;
class Card;
class EnvironmentData;
class GameFinder;
class GameObjective;
class Hero;
class PauseWindows;
class PhaseClock;
class User;
class WaitingForPlayer;

// The battle manager: the model of the one battle that can run at a time, and its event bus. The
// server drives it through the play service (typed commands below); the table, the bars and the
// windows listen on it and report the local player's moves back to it. It holds the two heroes,
// the turn, the phase, who moves, rage and calmness, runs the phase clock and the
// waiting-for-player window, and ends, pauses and cleans the battle.
class GameManager : public EventDispatcher, public std::enable_shared_from_this<GameManager> {
 public:
  static const std::map<Phase, int>& phaseDurationLookup();
  static constexpr int kStartMoveLock = -1;

  // What other parts switch on and off around a battle.
  struct Switches {
    bool suppressHotkeys = false;
    bool allowCardZooming = true;
    bool tutorialCardTips = false;
    bool tutorialCollisionTips = false;
    bool tutorialComboTips = false;
  };

  static std::shared_ptr<GameManager> create();
  ~GameManager() override;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Once at start-up, after the connection exists.
  void init();
  bool initialised() const { return initialised_; }

  // The server's battle steps.
  void startGame();
  void changeTurn(int turn, int moveLock, int rage, int calmness);
  void changePhase(int turn, Phase phase, int moveLock, int calmness);
  void collideCards(const Json& combos);
  void updateStats(const play::UpdateStats& stats);
  void updateHeroHp(int scaleHp, int scaleMaxHp);
  void updateOpponentHp(int scaleHp, int scaleMaxHp);
  void winGame(const Json& data);
  void loseGame(const Json& data);
  void opponentPauseGame(bool paused);
  void opponentDrawCard(const Json& card, DeckId deck, const play::TurnInfo& turnInfo);
  void opponentMoveCard(const Json& card, ZoneId fromZone, ZoneId toZone, const play::TurnInfo& turnInfo);
  void opponentSwapCard(const Json& card, ZoneId fromZone, const Json& card2, ZoneId toZone,
                        const play::TurnInfo& turnInfo);

  // The local side.
  void endCurrentPhase();
  bool endCurrenPhaseAndCheckObjectives();
  bool checkObjectives();
  void readyForCollecting();
  // The local player's moves as commands, in this side's zone names: the move rule for the card
  // in the current phase (none once the phase has ended), and the moves the table made, each
  // applied to the board, recounted and reported to the server.
  std::optional<ZoneId> swipeTarget(const MoveRules::MoveCard& card) const;
  void drawCard(const std::shared_ptr<Card>& card, DeckId from);
  void moveCard(const std::shared_ptr<Card>& card, ZoneId from, ZoneId to);
  void swapCard(const std::shared_ptr<Card>& card, ZoneId from, const std::shared_ptr<Card>& card2,
                ZoneId to);
  // The same moves as reports, with the names the opponent's table uses for them (mirrored).
  void reportDrawCard(const Card& card, DeckId deck);
  void reportMoveCard(const Card& card, ZoneId fromZone, ZoneId toZone);
  void reportSwapCard(const Card& card, ZoneId fromZone, const Card& card2, ZoneId toZone);
  void reportZoomCard(const Card& card);
  void proceedPhase(const Json& cards, const Json& combos);
  void handIsFull();
  // The energy left after the given costs; the board's own recount uses the cards of the play
  // zone. Only for a driver that keeps no board (a headless player).
  void updateHeroMana(const std::vector<int>& costs = {});
  void updateOpponentMana(const std::vector<int>& costs = {});
  void surrender();
  void pauseGame(bool paused = true);
  void terminateGame();
  // Ends the battle locally (data's gameResult counts finished and surrendered battles).
  void endGame(const Json& data);

  // The table scene registers itself while it is shown.
  void reportInitializedTable(const std::shared_ptr<BattleTable>& table);
  void reportReadyTable();
  void removeTable();
  std::shared_ptr<BattleTable> table() const { return table_.lock(); }

  void createObjective();
  void prepareObjective();
  void progressObjective();
  void clearObjective();

  // Between battles and at sign-out.
  void cleanUp();
  void reset();

  // The records of the battle.
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  const std::shared_ptr<Hero>& opponent() const { return opponent_; }
  // Assigning a side resets its battle counters.
  void setBattleHero(std::shared_ptr<Hero> hero);
  void setOpponent(std::shared_ptr<Hero> opponent);
  const std::shared_ptr<User>& enemy() const { return enemy_; }
  void setEnemy(std::shared_ptr<User> enemy) { enemy_ = std::move(enemy); }
  int favor() const { return favor_; }
  void setFavor(int favor) { favor_ = favor; }
  const Json& challengeOpponentHero() const { return challengeOpponentHero_; }
  void setChallengeOpponentHero(const Json& hero) { challengeOpponentHero_ = hero; }
  BattleDecks& decks() { return decks_; }
  // Which card lies where, as the server's pushes and the local moves left it.
  const BattleBoard& board() const { return board_; }
  // A new battle's board: empty, the slots of both heroes, each hero card in its special zone.
  void setUpBoard();
  // The opponent's zones as a checked resync lists them; the records already there are kept.
  void syncBoard(const play::SyncSnapshot& snapshot);
  // The battle's environment pictures, from the loader.
  std::shared_ptr<EnvironmentData> enviorment;

  // The current finder; making one current destroys the previous one and cleans up.
  const std::shared_ptr<GameFinder>& finder() const { return finder_; }
  void setFinder(std::shared_ptr<GameFinder> finder);
  void removeFinder() { setFinder(nullptr); }
  const std::shared_ptr<GameObjective>& objective() const { return objective_; }
  void setObjective(std::shared_ptr<GameObjective> objective);
  void setProceedBlink(bool state);

  // The hero registry, which outlives battles.
  void updateHeroList(const Json& list, bool silent = false) { heroes_.updateHeroList(list, silent); }
  std::shared_ptr<Hero> getHeroById(int id) const { return heroes_.getHeroById(id); }
  std::shared_ptr<Hero> setHero(const Json& data, bool silent = false) {
    return heroes_.setHero(data, silent);
  }
  const std::vector<std::shared_ptr<Hero>>& heroList() const { return heroes_.heroList(); }

  // The turn and phase machine.
  int turn() const { return turn_; }
  Phase phase() const { return phase_; }
  int moveLock() const { return moveLock_; }
  int rage() const { return rage_; }
  int calmness() const { return calmness_; }
  bool yourTurn() const { return moveLock_ > 0; }
  bool canDraw() const { return phase_ == Phase::Draw && yourTurn(); }
  bool canEquip() const { return phase_ == Phase::Equip && yourTurn(); }
  bool canPlay() const { return isPlayPhase(phase_) && yourTurn(); }
  bool canDismiss() const { return phase_ == Phase::Dismiss && yourTurn(); }
  play::TurnInfo turnInfo() const { return {turn_, phase_}; }
  bool phaseEnded() const { return phaseEnded_; }
  int phaseTime() const;
  int phaseDuration() const;
  bool phaseClockRunning() const;
  bool waitTimerRunning() const;
  bool waitingWindowOpen() const;
  bool shouldSync() const { return shouldSync_; }
  bool gameRunning() const { return gameRunning_; }
  bool gameTerminated() const { return gameTerminated_; }
  bool paused() const { return paused_; }
  std::size_t pauseWindowsOpen() const;
  int successfullGameCount() const { return successfullGameCount_; }

  // Navigation after a battle.
  std::string pageName() const;
  std::string returnToPageName() const;
  Params returnToPageParams() const;
  std::string lastPageUsed = PageNames::kPlayPage;

  // The campaign whose fight is being played, set by the campaign starter.
  std::shared_ptr<Campaign> campaign;
  bool turnTimerEnabled = false;
  bool tutorialMode = false;
  Switches switches;

 private:
  GameManager();

  void doChangePhase(int turn, Phase phase, int moveLock);
  std::string phaseText() const { return std::string(phaseName(phase_)); }
  void changePlayer(int moveLock);
  void executeCurrentPhase();
  void showTurnMessage(bool fromTurnChange);
  void stopTips();
  void startWaitTimer();
  void showPauseWindow();
  void pauseWindowsClosed();
  void leaveGame();
  void openResultWindow(bool won, const Json& data);
  void connectionLost();
  void sessionRenewed();
  void fire(EventType<GameEvent> type, std::optional<Params> params = std::nullopt);
  // What the views show beside the board: a close or the banner hidden, as its event.
  void view(EventType<BattleViewEvent> type);
  // Board changes, each raised as its event once applied.
  void boardChanged(EventType<BoardEvent> type, BoardChange change);
  void boardMove(const std::shared_ptr<Card>& card, ZoneId from, ZoneId to, bool recount = true);
  void boardSwap(const std::shared_ptr<Card>& card, ZoneId from, const std::shared_ptr<Card>& card2,
                 ZoneId to);
  void boardDraw(const std::shared_ptr<Card>& card, ZoneId to);
  void boardRemove(const std::string& uid);
  void collectBoard(Side side, const Json& lists);
  void applySync(const Json& reply, int turn, Phase phase, int moveLock);
  void syncFailed();
  // After a change of a side's play zone: its energy from the board.
  void recountEnergy(Side side);
  static std::shared_ptr<Card> shared(const Card& card);
  void relay(EventType<OpponentEvent> type, const play::TurnInfo& info, const Json& card, const Json& card2,
             OpponentMove move);
  std::string movingHeroName() const;
  void logLine(const std::string& key, const std::vector<std::string>& fragments, bool underline = false);

  bool initialised_ = false;
  int turn_ = 1;
  Phase phase_ = Phase::None;
  int moveLock_ = kStartMoveLock;
  bool yourAttack_ = false;  // the turn is the player's: the moveLock of "changeTurn"
  int rage_ = 0;
  int calmness_ = 0;
  bool phaseEnded_ = false;
  bool shouldSync_ = false;
  // Counts phase changes, so a sync reply can tell whether a newer phase came while it was out.
  int phaseChanges_ = 0;
  bool gameRunning_ = false;
  // Collisions the server still waits for our "readyForCollecting" on.
  int collectAnswersDue_ = 0;
  bool gameTerminated_ = false;
  bool overflowReported_ = false;  // a count past its bound told the server once this battle
  bool paused_ = false;
  int successfullGameCount_ = 0;
  int favor_ = 0;

  std::unique_ptr<PhaseClock> phaseClock_;
  std::unique_ptr<WaitingForPlayer> waiting_;
  std::unique_ptr<PauseWindows> pauseWindows_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<Hero> opponent_;
  std::shared_ptr<User> enemy_;
  Json challengeOpponentHero_;
  std::shared_ptr<GameFinder> finder_;
  std::shared_ptr<GameObjective> objective_;
  std::weak_ptr<BattleTable> table_;
  BattleDecks decks_;
  BattleBoard board_;
  ConnectionPause connectionPause_;
  HeroRegistry heroes_;
  std::vector<Subscription> connectionListeners_;
  LifetimeToken lifetime_;
};

}  // namespace qv
