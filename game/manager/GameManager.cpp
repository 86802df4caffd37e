/*
 * Runs a battle on the client from its start to the return to a page. Calls that bring a turn, a
 * phase, a collision, stats or an opponent's move update the state and the board held here, then
 * dispatch events for whoever displays them; the player's own moves change the board first and are
 * then reported through Play. A phase passes through changePhase, doChangePhase and
 * executeCurrentPhase, and is closed by endCurrentPhase. Both battle results and a termination go
 * through endGame, and setFinder cleans the state up before another battle. Callbacks that may
 * come late check that the manager still exists, and many steps also check gameRunning_.
 */
#include "game/manager/GameManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/callbacks/CallLater.h"
#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "core/util/StringUtil.h"
#include "game/board/BoardBounds.h"
#include "game/campaign/Campaign.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/OpponentEvent.h"
#include "game/finder/GameFinder.h"
#include "game/log/LogManager.h"
#include "game/manager/BattleTable.h"
#include "game/manager/BattleViewEvent.h"
#include "game/manager/BattleViews.h"
#include "game/manager/EnvironmentData.h"
#include "game/manager/GameLoader.h"
#include "game/manager/PauseWindows.h"
#include "game/manager/PhaseClock.h"
#include "game/manager/WaitingForPlayer.h"
#include "game/objective/GameObjective.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "game/service/Play.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/log/FailureBoundary.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/Window.h"

namespace qv {

namespace {
constexpr const char* kRageSound = "/data/sound/rage.mp3";
constexpr const char* kGongSound = "/data/sound/gong.mp3";
constexpr const char* kPlayCardSound = "/data/sound/play_card.mp3";
constexpr double kTurnMessageDelay = 0.6;

std::string text(const std::string& key) {
  return ClipUtil::languageText(key);
}

// a - b without overflow: the records' values come from the server.
int difference(int a, int b) {
  // Widening one operand first makes the subtraction exact: 2000000000 less -2000000000 is
  // 4000000000, which is then clamped to 2147483647.
  const long long diff = static_cast<long long>(a) - b;
  return static_cast<int>(
      std::clamp<long long>(diff, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Data without a text under gameResult matches no candidate, so the empty object that
// terminateGame hands to endGame counts as none of the results.
bool isResult(const Json& data, std::initializer_list<const char*> results) {
  if (!data.is_object() || !data.contains("gameResult") || !data["gameResult"].is_string()) return false;
  const auto& result = data["gameResult"].get_ref<const std::string&>();
  for (const char* candidate : results)
    if (result == candidate) return true;
  return false;
}
}  // namespace

// The limits executeCurrentPhase hands to the phase clock. A phase without an entry, such as
// Phase::None, gets 0 there.
const std::map<Phase, int>& GameManager::phaseDurationLookup() {
  static const std::map<Phase, int> lookup = {
      {Phase::Draw, 80}, {Phase::Equip, 80}, {Phase::Attack, 80}, {Phase::Defense, 80}, {Phase::Dismiss, 80}};
  return lookup;
}

// Returns the manager already owned by a shared_ptr, which init, changePhase and openResultWindow
// depend on: shared_from_this and weak_from_this work only once such an owner exists.
std::shared_ptr<GameManager> GameManager::create() {
  return std::shared_ptr<GameManager>(new GameManager());
}

GameManager::GameManager() {
  // No shared_ptr owns the manager during its constructor, so a weak pointer taken here would be
  // empty; the handlers capture this and belong to helpers the manager holds itself. A clock that
  // reaches its limit ends the phase directly, without the objective check that
  // endCurrenPhaseAndCheckObjectives makes.
  phaseClock_ = std::make_unique<PhaseClock>(
      PhaseClock::Handlers{.tick =
                               [this](int tick, int duration) {
                                 fire(GameEvent::ON_PHASE_TICK,
                                      Params{{"phase", phaseText()}, {"tick", tick}, {"duration", duration}});
                               },
                           .limitReached = [this] { endCurrentPhase(); }});
  waiting_ = std::make_unique<WaitingForPlayer>([this] { terminateGame(); });
  pauseWindows_ = std::make_unique<PauseWindows>(PauseWindows::Handlers{
      .ok = [this] { pauseGame(false); }, .allClosed = [this] { pauseWindowsClosed(); }});
}

GameManager::~GameManager() {
  // Ends the watch that the delayed turn banner of changeTurn tests before it touches this
  // manager.
  lifetime_.end();
}

// Does its work on the first call and returns at once on later ones. The flag is set before the
// connection is looked up, so the listeners are attached only if a connection exists at that first
// call. They hold the manager weakly, and an event that comes after its end does nothing.
void GameManager::init() {
  if (initialised_) return;
  initialised_ = true;
  LogManager::setBus(shared_from_this());
  if (auto connection = ServerLink::connection()) {
    std::weak_ptr<GameManager> self = weak_from_this();
    connectionListeners_.push_back(connection->on(ConnectionEvent::ON_DISCONNECT, [self](ConnectionEvent&) {
      if (auto manager = self.lock()) manager->connectionLost();
    }));
    connectionListeners_.push_back(
        connection->on(ConnectionEvent::ON_SESSION_RENEWED, [self](ConnectionEvent&) {
          if (auto manager = self.lock()) manager->sessionRenewed();
        }));
  }
}

void GameManager::fire(EventType<GameEvent> type, std::optional<Params> params) {
  GameEvent event(type.name(), std::move(params));
  dispatchEvent(event);
}

void GameManager::view(EventType<BattleViewEvent> type) {
  BattleViewEvent event(type.name());
  dispatchEvent(event);
}

// ---- turns and phases

void GameManager::startGame() {
  // reportInitializedTable fills the board from the hero records and the special cards only when
  // it finds it empty, so cards left from before would keep the new battle's board from being set
  // up.
  board_.clear();
  fire(GameEvent::ON_START_GAME);
  // Set after the event, so a listener of ON_START_GAME still finds the battle not running. The
  // loader depends on it later: with the flag false it neither takes in the loaded images nor
  // opens the table.
  gameRunning_ = true;
  if (auto loader = AppManager::managers().get<GameLoader>()) loader->load();
}

// A moveLock above 0 makes this the player's attack turn. yourAttack_ keeps that for the whole
// turn, while moveLock_ is left to changePlayer and may change from phase to phase.
void GameManager::changeTurn(int turn, int moveLock, int rage, int calmness) {
  turn_ = turn;
  yourAttack_ = moveLock > 0;
  // The sound marks only the step away from 0, so the old value must be compared before it is
  // overwritten: 0 to 2 plays it, 2 to 3 does not.
  if (rage_ == 0 && rage != rage_) SoundManager::playSound(kRageSound);
  rage_ = rage;
  calmness_ = calmness;
  fire(GameEvent::ON_TURN_CHANGE, Params{{"turn", turn_}, {"yourTurn", yourTurn()}});
  logLine("game_manager_log_turn", {LogManager::escape(turn_)}, true);
  if (turn_ > 1) logLine("game_manager_log_player_move", {LogManager::escape(movingHeroName())});
  // The delay may run out after the manager is gone, so alive is tested before this is used. A
  // battle that ended in the meantime is caught by showTurnMessage itself.
  CallLater::delay(kTurnMessageDelay, Callback([this, alive = lifetime_.watch()] {
                     if (alive) showTurnMessage(true);
                   }));
  if (turn_ == 1) SoundManager::playSound(kGongSound);
}

void GameManager::changePhase(int turn, Phase phase, int moveLock, int calmness) {
  calmness_ = calmness;
  // Closed while phase_ still names the old phase, because the closing depends on it: it stops the
  // drawing or empties the dismiss zones. A phase already ended by the clock or the player passes
  // through here without effect.
  endCurrentPhase();
  // Worked out before the flag is set on the next line, so the first draw phase after cleanUp only
  // arms it. A later draw phase with a moveLock other than 0 fetches the server's board before it
  // starts; one with moveLock 0 starts at once.
  const bool resync = shouldSync_ && moveLock != 0 && phase == Phase::Draw;
  if (phase == Phase::Draw) shouldSync_ = true;
  if (!resync) {
    // Changes without a sync are counted too, since they make an outstanding reply stale. If a
    // sync went out as change 5 and an equip phase then becomes change 6, the reply finds 6 and is
    // dropped.
    ++phaseChanges_;
    doChangePhase(turn, phase, moveLock);
    return;
  }
  // A reply applies only while its phase change is the latest: one that comes after a newer phase
  // (a link dropped while the sync was out) would put the battle back into an older draw phase.
  const int change = ++phaseChanges_;
  std::weak_ptr<GameManager> self = weak_from_this();
  // Used by both the reply and the failure handler, so a late failure cannot terminate a battle
  // that has already moved on to another phase.
  auto current = [self, change]() -> std::shared_ptr<GameManager> {
    auto manager = self.lock();
    if (!manager) return nullptr;
    if (manager->phaseChanges_ != change || !manager->gameRunning_) {
      Log::info("battle: a sync answer for an earlier phase is dropped");
      return nullptr;
    }
    return manager;
  };
  Play::call(
      "play.gameSync", Json::object(),
      [current, turn, phase, moveLock](const Json& reply) {
        if (auto manager = current()) manager->applySync(reply, turn, phase, moveLock);
      },
      [current](const Json&) {
        if (auto manager = current()) manager->syncFailed();
      });
}

// The reply is decoded before anything is touched, and a refused one ends the battle with the new
// phase never started. Otherwise the board takes the snapshot over, the table rebuilds from it,
// and only then does the draw phase begin, with the turn, phase and moveLock kept from the phase
// change that asked for the sync.
void GameManager::applySync(const Json& reply, int turn, Phase phase, int moveLock) {
  auto decoded = play::decodeSync(reply);
  if (const auto* refused = std::get_if<play::Refused>(&decoded)) {
    MsgManager::serverLog("Refused " + refused->push + ": " + refused->reason);
    syncFailed();
    return;
  }
  const auto& snapshot = std::get<play::SyncSnapshot>(decoded);
  syncBoard(snapshot);
  // The table's own rebuild failing must not keep the draw phase from starting.
  if (auto scene = table())
    FailureBoundary::run("table resync", [&scene, clean = snapshot.toJson()] { scene->syncTable(clean); });
  doChangePhase(turn, phase, moveLock);
}

// By now changePhase has closed the old phase and the new one is waiting for the snapshot, so
// without it the battle has no phase to go on with.
void GameManager::syncFailed() {
  MsgManager::warn(text("game_table_connection_lost"));
  terminateGame();
}

// The turn and the phase are stored first because the event and the banner of changePlayer read
// them. changePlayer in turn stores the moveLock before the phase events go out, so their
// listeners find all three values up to date.
void GameManager::doChangePhase(int turn, Phase phase, int moveLock) {
  turn_ = turn;
  phase_ = phase;
  changePlayer(moveLock);
  fire(GameEvent::ON_PHASE_CHANGE, Params{{"phase", phaseText()}, {"yourTurn", yourTurn()}, {"turn", turn_}});
  executeCurrentPhase();
}

// The raw values are compared, not only who may move: a repeated 1 is passed over, while 1
// followed by 2 still fires the event, writes the log line and shows the banner.
void GameManager::changePlayer(int moveLock) {
  if (moveLock == moveLock_) return;
  moveLock_ = moveLock;
  const std::string name = movingHeroName();
  fire(GameEvent::ON_PLAYER_CHANGE,
       Params{{"player", name}, {"phase", phaseText()}, {"yourTurn", yourTurn()}, {"turn", turn_}});
  logLine("game_manager_log_player_move", {LogManager::escape(name)});
  showTurnMessage(false);
}

void GameManager::executeCurrentPhase() {
  waiting_->close();
  // Opens the phase for play. While this is true swipeTarget offers nothing, progressObjective
  // does nothing and endCurrentPhase returns at once.
  phaseEnded_ = false;
  auto limit = phaseDurationLookup().find(phase_);
  // The clock is set for the new phase even when it may not run yet. With the battle paused or a
  // pause window open it is left standing, and pauseWindowsClosed starts it.
  phaseClock_->restart(limit != phaseDurationLookup().end() ? limit->second : 0);
  if (turnTimerEnabled && !paused_ && pauseWindows_->openCount() == 0) phaseClock_->start();
  // Turn 1 fills the hand and later turns add to it: with 6 hand slots and 2 draw cards,
  // startDrawing gets 6 on turn 1 and 2 from turn 2 on.
  if (canDraw() && hero_) decks_.startDrawing(turn_ > 1 ? hero_->currentDrawCards : hero_->currentHandSlots);
  fire(GameEvent::ON_PHASE_START, Params{{"phase", phaseText()}, {"yourTurn", yourTurn()}});
}

// The clock's limit, the player's passed check and the next phase change can each call this for
// the same phase. The flag is set before anything else, so the first call does the work and the
// others, including one made by a listener of the events below, return.
void GameManager::endCurrentPhase() {
  if (phaseEnded_) return;
  phaseEnded_ = true;
  if (canDraw()) decks_.stopDrawing();
  fire(GameEvent::ON_PHASE_END, Params{{"phase", phaseText()}, {"yourTurn", yourTurn()}});
  // The dismissed cards of both sides go to the random deck.
  if (phase_ == Phase::Dismiss)
    for (ZoneId zone : {zones::kHeroDismiss, zones::kOpponentDismiss}) {
      // A copy of the zone, because each boardRemove changes the zone being walked.
      const auto dismissed = board_.cards(zone);
      for (const auto& card : dismissed) boardRemove(card->uid);
    }
  phaseClock_->stop();
  // The wait for the next phase starts here; executeCurrentPhase ends it when that phase begins.
  startWaitTimer();
  if (yourTurn()) view(BattleViewEvent::ON_CLOSEUPS_CLOSED);
}

// The way to end a phase that an objective can hold back. The answer tells the caller whether the
// phase was ended; after false it stays open and its clock runs on.
bool GameManager::endCurrenPhaseAndCheckObjectives() {
  const bool allowed = checkObjectives();
  if (allowed) endCurrentPhase();
  return allowed;
}

// Gives an empty name while the moving side has no record, so the log lines and events built from
// it still go out.
std::string GameManager::movingHeroName() const {
  const auto& moving = yourTurn() ? hero_ : opponent_;
  return moving ? moving->name : std::string();
}

// changeTurn passes true, which suppresses the banner on turn 1; changePlayer passes false and
// shows it on that turn as well.
void GameManager::showTurnMessage(bool fromTurnChange) {
  // The turn's banner comes a moment after its push; a battle over by then shows none.
  if (!gameRunning_ || (fromTurnChange && turn_ < 2)) return;
  const std::string opponentName = opponent_ ? opponent_->name : std::string();
  const std::string header = StringUtil::format(text("game_table_turn_msg_header"), turn_);
  // The turn is its attacker's: the defender's own phases in it are no move of "your" turn.
  const std::string body = StringUtil::format(
      text(yourAttack_ ? "game_table_turn_msg_text_your_turn" : "game_table_turn_msg_text_opponent_turn"),
      opponentName);
  BattleViewEvent event(BattleViewEvent::ON_TURN_MESSAGE.name());
  event.header = header;
  event.text = body;
  event.rage = rage_;
  event.calmness = calmness_;
  dispatchEvent(event);
}

// Callers put names and numbers through LogManager::escape before passing them as fragments. The
// underline tags go around the finished line, so they stay markup.
void GameManager::logLine(const std::string& key, const std::vector<std::string>& fragments, bool underline) {
  std::string line = LogManager::text(key, Json(), fragments);
  LogManager::log(underline ? "<u>" + line + "</u>" : line);
}

int GameManager::phaseTime() const {
  return phaseClock_->phaseTime();
}

int GameManager::phaseDuration() const {
  return phaseClock_->phaseDuration();
}

bool GameManager::phaseClockRunning() const {
  return phaseClock_->running();
}

// ---- the waiting-for-player window

void GameManager::startWaitTimer() {
  // Does nothing before reportInitializedTable has registered a table or after removeTable has
  // dropped it.
  if (table()) waiting_->startTimer();
}

bool GameManager::waitTimerRunning() const {
  return waiting_->timerRunning();
}

bool GameManager::waitingWindowOpen() const {
  return waiting_->windowOpen();
}

// ---- collision and stats

void GameManager::collideCards(const Json& combos) {
  // A collision that comes while another's display still shows replaces that display, which runs
  // to its end by itself: each is answered when its own display closes.
  ++collectAnswersDue_;
  // The collision ends the wait that the close of the phase began; readyForCollecting starts a new
  // one once the display has been answered.
  waiting_->close();
  // The phase's tips go before the collision display queues its own.
  stopTips();
  fire(GameEvent::ON_COLLIDE_CARDS, Params{{"combos", combos}});
  phaseClock_->stop();
  view(BattleViewEvent::ON_CLOSEUPS_CLOSED);
  // The banner stands above every window and would hide the display's hero columns.
  view(BattleViewEvent::ON_TURN_MESSAGE_HIDDEN);
}

// One answer a collision, and none once the server collected without it or the battle ended.
void GameManager::readyForCollecting() {
  // Two collisions in a row make the count 2, and the first display to close answers and leaves 1,
  // the second answers and leaves 0. When updateStats or endGame has already taken the count to 0,
  // a display that closes sends nothing.
  if (collectAnswersDue_ == 0) return;
  --collectAnswersDue_;
  Play::readyForCollecting();
  startWaitTimer();
}

void GameManager::updateStats(const play::UpdateStats& stats) {
  // The server collected its oldest collision. When that one was the last still unanswered, the
  // server stopped waiting for its display (a slow device): the display closes unanswered, as a
  // late answer would only meet the next collision. With later collisions still due, their
  // displays go on and each is answered as it closes.
  if (collectAnswersDue_ > 0 && --collectAnswersDue_ == 0) view(BattleViewEvent::ON_COLLISION_DISPLAY_CLOSED);
  // The collision was settled above, so stats that come without both hero records still lower the
  // count.
  if (!hero_ || !opponent_) return;
  // Written before the records change, since it is given their old maximums along with the new
  // stats.
  LogManager::createEffectsLog(stats.data, {hero_->name, hero_->maxHp, hero_->maxEp},
                               {opponent_->name, opponent_->maxHp, opponent_->maxEp});
  updateHeroHp(stats.hero.scaleHp, stats.hero.scaleMaxHp);
  // Both ep and maxEp carry the new maximum, so the energy first shows as full; recountEnergy at
  // the end takes off what the board uses. The difference is measured against the old maximum:
  // from 5 to 7 gives an epDiff of 2.
  fire(GameEvent::ON_UPDATE_HERO_MANA, Params{{"ep", stats.hero.scaleMaxEp},
                                              {"maxEp", stats.hero.scaleMaxEp},
                                              {"epDiff", difference(stats.hero.scaleMaxEp, hero_->maxEp)}});
  updateOpponentHp(stats.opponent.scaleHp, stats.opponent.scaleMaxHp);
  fire(GameEvent::ON_UPDATE_OPPONENT_MANA,
       Params{{"ep", stats.opponent.scaleMaxEp},
              {"maxEp", stats.opponent.scaleMaxEp},
              {"epDiff", difference(stats.opponent.scaleMaxEp, opponent_->maxEp)}});
  // The records take the new values only after the mana events, because epDiff above needs the old
  // maxEp.
  for (auto [hero, side] :
       {std::pair{hero_.get(), &stats.hero}, std::pair{opponent_.get(), &stats.opponent}}) {
    hero->maxEp = side->scaleMaxEp;
    hero->currentBuffSlots = side->buffSlots;
    hero->currentHandSlots = side->handSlots;
    hero->currentPlaySlots = side->playSlots;
    hero->currentDismissSlots = side->dismissSlots;
    hero->currentDrawCards = side->drawCards;
  }
  decks_.forbidCollectorDeck = stats.hero.forbidCollectorDeck;
  // The board gets its slot counts before collectBoard moves cards, so those moves are made with
  // the new counts in place.
  for (auto [side, values] : {std::pair{Side::Hero, &stats.hero}, std::pair{Side::Opponent, &stats.opponent}})
    board_.setSlots(side, {.buff = values->buffSlots,
                           .hand = values->handSlots,
                           .play = values->playSlots,
                           .dismiss = values->dismissSlots});
  if (stats.data.is_object())
    for (auto [side, key] : {std::pair{Side::Hero, "hero"}, std::pair{Side::Opponent, "opponent"}})
      if (stats.data.contains(key)) collectBoard(side, stats.data[key]);
  fire(GameEvent::ON_COLLECT_CARDS, Params{{"stats", stats.data}});
  // Recounted once for each side after all cards have been collected, which is why collectBoard
  // tells boardMove not to recount. A maximum of 7 with 3 used gives 4.
  recountEnergy(Side::Hero);
  recountEnergy(Side::Opponent);
}

// The maximum is stored before the event and the current value after it, since hpDiff needs the
// old one. Going from 30 to 24 reports -6, and a listener that reads currentHp during the event
// still finds 30.
void GameManager::updateHeroHp(int scaleHp, int scaleMaxHp) {
  if (!hero_) return;
  hero_->maxHp = scaleMaxHp;
  fire(GameEvent::ON_TAKE_DAMAGE,
       Params{{"hp", scaleHp}, {"maxHp", scaleMaxHp}, {"hpDiff", difference(scaleHp, hero_->currentHp)}});
  hero_->currentHp = scaleHp;
}

// Works like updateHeroHp, and a loss is negative here too: from 20 to 15 the hpDiff is -5.
void GameManager::updateOpponentHp(int scaleHp, int scaleMaxHp) {
  if (!opponent_) return;
  opponent_->maxHp = scaleMaxHp;
  fire(GameEvent::ON_INFLICT_DAMAGE,
       Params{{"hp", scaleHp}, {"maxHp", scaleMaxHp}, {"hpDiff", difference(scaleHp, opponent_->currentHp)}});
  opponent_->currentHp = scaleHp;
}

// Works from the costs the caller lists and not from the board. The result stops at 0: a maximum
// of 5 with costs 3 and 4 leaves 0.
void GameManager::updateHeroMana(const std::vector<int>& costs) {
  if (!hero_) return;
  int spent = 0;
  for (int cost : costs) spent += cost;
  hero_->currentEp = std::max(0, hero_->maxEp - spent);
  fire(GameEvent::ON_UPDATE_HERO_MANA, Params{{"ep", hero_->currentEp}, {"maxEp", hero_->maxEp}});
}

void GameManager::updateOpponentMana(const std::vector<int>& costs) {
  if (!opponent_) return;
  int spent = 0;
  for (int cost : costs) spent += cost;
  // Not held at 0 for the opponent: a maximum of 5 with costs 3 and 4 gives -2. recountEnergy
  // makes the same distinction between the sides.
  opponent_->currentEp = opponent_->maxEp - spent;
  fire(GameEvent::ON_UPDATE_OPPONENT_MANA, Params{{"ep", opponent_->currentEp}, {"maxEp", opponent_->maxEp}});
}

// ---- moves

std::optional<ZoneId> GameManager::swipeTarget(const MoveRules::MoveCard& card) const {
  // Once the phase has ended, by the clock or by the player, no swipe finds a target until
  // executeCurrentPhase opens the next one.
  if (phaseEnded_) return std::nullopt;
  return MoveRules::swipeTarget(MoveRules::movePhase(phase_, yourTurn()), card);
}

void GameManager::drawCard(const std::shared_ptr<Card>& card, DeckId from) {
  if (!card) return;
  boardDraw(card, zones::kHeroHand);
  // The board works in the player's own view, while the report names the deck from the other side;
  // the zones in moveCard and swapCard are mirrored for the same reason.
  Play::reportDrawCard(card->toJSON(), DeckNames::mirrored(from), turnInfo());
}

void GameManager::moveCard(const std::shared_ptr<Card>& card, ZoneId from, ZoneId to) {
  if (!card) return;
  boardMove(card, from, to);
  SoundManager::playSound(kPlayCardSound);
  Play::reportMoveCard(card->toJSON(), from.mirrored(), to.mirrored(), turnInfo());
}

void GameManager::swapCard(const std::shared_ptr<Card>& card, ZoneId from, const std::shared_ptr<Card>& card2,
                           ZoneId to) {
  if (!card || !card2) return;
  boardSwap(card, from, card2, to);
  Play::reportSwapCard(card->toJSON(), from.mirrored(), card2->toJSON(), to.mirrored(), turnInfo());
}

void GameManager::reportDrawCard(const Card& card, DeckId deck) {
  drawCard(shared(card), DeckNames::mirrored(deck));
}

// The zones arrive as the report names them. Mirroring turns them into the player's own zones for
// the board, and moveCard mirrors them once more when it reports.
void GameManager::reportMoveCard(const Card& card, ZoneId fromZone, ZoneId toZone) {
  moveCard(shared(card), fromZone.mirrored(), toZone.mirrored());
}

void GameManager::reportSwapCard(const Card& card, ZoneId fromZone, const Card& card2, ZoneId toZone) {
  swapCard(shared(card), fromZone.mirrored(), shared(card2), toZone.mirrored());
}

void GameManager::reportZoomCard(const Card& card) {
  Play::reportZoomCard(card.toJSON(), turnInfo());
}

// Outside the player's turn nothing is sent. The local phase is not ended here; that is left to
// endCurrentPhase.
void GameManager::proceedPhase(const Json& cards, const Json& combos) {
  if (yourTurn()) Play::donePhase(cards, combos);
}

void GameManager::handIsFull() {
  decks_.lockDrawPiles();
}

// This call and the two after it differ only in the event type and in the fields of the move they
// fill; relay does the checks, the board change and the dispatch.
void GameManager::opponentDrawCard(const Json& card, DeckId deck, const play::TurnInfo& turnInfo) {
  relay(OpponentEvent::ON_OPPONENT_DRAW_CARD, turnInfo, card, Json(), {.deck = deck});
}

void GameManager::opponentMoveCard(const Json& card, ZoneId fromZone, ZoneId toZone,
                                   const play::TurnInfo& turnInfo) {
  relay(OpponentEvent::ON_OPPONENT_MOVE_CARD, turnInfo, card, Json(),
        {.fromZone = fromZone, .toZone = toZone});
}

void GameManager::opponentSwapCard(const Json& card, ZoneId fromZone, const Json& card2, ZoneId toZone,
                                   const play::TurnInfo& turnInfo) {
  relay(OpponentEvent::ON_OPPONENT_SWAP_CARD, turnInfo, card, card2,
        {.fromZone = fromZone, .toZone = toZone});
}

// In turn 3, attack phase, a move sent in turn 2's defense phase is dropped, while one from turn
// 2's attack phase or turn 3's equip phase passes. The checks come before any card is built, so a
// refused move leaves the board untouched and fires no event.
void GameManager::relay(EventType<OpponentEvent> type, const play::TurnInfo& info, const Json& card,
                        const Json& card2, OpponentMove move) {
  // Stale only when both the turn and the phase differ (a move without a turn always passes).
  if (info.turn > 0 && info.turn != turn_ && info.phase != phase_) return;
  // A hand holds what the table can lay out; draws past it are refused, reported once a battle.
  if (type.name() == OpponentEvent::ON_OPPONENT_DRAW_CARD.name() &&
      board_.cards(zones::kOpponentHand).size() >= static_cast<std::size_t>(bounds::kMaxZoneCards)) {
    Log::warn("battle: an opponent draw past a full hand is refused");
    // exchange returns the former value, so the server gets one line until cleanUp clears the
    // flag, while the local log notes each refused draw.
    if (!std::exchange(overflowReported_, true))
      MsgManager::serverLog("Refused play push opponentDrawCard: the hand holds " +
                            std::to_string(bounds::kMaxZoneCards) + " cards");
    return;
  }
  // The push gives a new record even for a card the board already holds. The board operations
  // therefore go by uid and not by pointer.
  move.card = std::make_shared<Card>(card);
  // A swap that comes without a second card leaves this null and is carried out below as a plain
  // move.
  move.card2 = card2.is_null() ? nullptr : std::make_shared<Card>(card2);
  move.phase = info.phase;
  move.turn = info.turn;
  // The board first, then its change, then the move as the server told it.
  if (type.name() == OpponentEvent::ON_OPPONENT_DRAW_CARD.name())
    boardDraw(move.card, zones::kOpponentHand);
  else if (type.name() == OpponentEvent::ON_OPPONENT_MOVE_CARD.name())
    boardMove(move.card, move.fromZone, move.toZone);
  else if (move.card2)
    boardSwap(move.card, move.fromZone, move.card2, move.toZone);
  else
    boardMove(move.card, move.fromZone, move.toZone);
  // The move is given away here, so the board calls that read its cards and zones have to come
  // before.
  OpponentEvent event(type.name(), std::move(move));
  dispatchEvent(event);
}

// ---- the board

std::shared_ptr<Card> GameManager::shared(const Card& card) {
  // A record the table or a deck shares; a stand-alone one (a driver's) is copied.
  if (auto owned = std::const_pointer_cast<Card>(card.weak_from_this().lock())) return owned;
  // A card no shared_ptr owns has an empty weak pointer. Wrapping the caller's object in a new
  // shared_ptr would make the pointer delete something it does not own, so a copy is built from
  // its JSON.
  return std::make_shared<Card>(card.toJSON());
}

// Takes the slot counts from the hero records and the special cards from the decks, so both should
// be in place before the table reports itself. A side without a record gets no slot counts here,
// and a missing hero card is left out.
void GameManager::setUpBoard() {
  board_.clear();
  for (auto [side, record] : {std::pair{Side::Hero, hero_.get()}, std::pair{Side::Opponent, opponent_.get()}})
    if (record)
      board_.setSlots(side, {.buff = record->currentBuffSlots,
                             .hand = record->currentHandSlots,
                             .play = record->currentPlaySlots,
                             .dismiss = record->currentDismissSlots});
  if (decks_.heroCard) board_.put(zones::kHeroSpecial, decks_.heroCard);
  if (decks_.opponentCard) board_.put(zones::kOpponentSpecial, decks_.opponentCard);
}

void GameManager::boardChanged(EventType<BoardEvent> type, BoardChange change) {
  BoardEvent event(type.name(), std::move(change));
  dispatchEvent(event);
}

// The event goes out only when the board accepts the change. The same holds for boardMove,
// boardSwap and boardRemove, so listeners can follow the board from these events alone.
void GameManager::boardDraw(const std::shared_ptr<Card>& card, ZoneId to) {
  if (card && board_.put(to, card))
    boardChanged(BoardEvent::ON_CARD_DRAWN, {.card = card, .to = to, .side = to.side});
}

void GameManager::boardMove(const std::shared_ptr<Card>& card, ZoneId from, ZoneId to, bool recount) {
  if (!card || !board_.move(card->uid, from, to)) return;
  // Read back from the target zone because the card passed in may be a separate record with the
  // same uid, as relay makes. This relies on the board placing a moved card last in its zone.
  const auto& placed = board_.cards(to).back();
  boardChanged(BoardEvent::ON_CARD_MOVED, {.card = placed, .from = from, .to = to, .side = to.side});
  if (recount)
    for (ZoneId zone : {from, to})
      if (zone.kind == ZoneKind::Play) {
        // A move that touches a play zone at either end recounts that side's energy, from hand to
        // play as well as from play back to hand. The break keeps it to one recount when both ends
        // are play zones.
        recountEnergy(zone.side);
        break;
      }
}

void GameManager::boardSwap(const std::shared_ptr<Card>& card, ZoneId from,
                            const std::shared_ptr<Card>& card2, ZoneId to) {
  if (!card || !card2 || !board_.swap(card->uid, from, card2->uid, to)) return;
  boardChanged(BoardEvent::ON_CARDS_SWAPPED,
               {.card = card, .card2 = card2, .from = from, .to = to, .side = to.side});
  // A swap has no switch to hold the recount back, since collectBoard, the caller that recounts
  // later by itself, makes no swaps.
  for (ZoneId zone : {from, to})
    if (zone.kind == ZoneKind::Play) {
      recountEnergy(zone.side);
      break;
    }
}

void GameManager::boardRemove(const std::string& uid) {
  // Looked up before the removal, as afterwards the uid stands in no zone. The side is read from
  // it only when a card was in fact removed.
  const auto from = board_.zoneOf(uid);
  if (auto card = board_.remove(uid))
    boardChanged(BoardEvent::ON_CARD_REMOVED, {.card = card, .from = from, .side = from->side});
}

// The stats push's lists for one side, in the order the table plays them: buffs back to the
// hand, the collected cards to the played pile (a hero card to its special zone), the waiting
// ones from play to the wait zone.
void GameManager::collectBoard(Side side, const Json& lists) {
  // A key that is missing or holds no array lists no cards, and entries that are not text are
  // passed over.
  auto listed = [&](const char* key, const std::shared_ptr<Card>& card) {
    if (!lists.is_object() || !lists.contains(key) || !lists[key].is_array()) return false;
    for (const auto& uid : lists[key])
      if (uid.is_string() && uid.get_ref<const std::string&>() == card->uid) return true;
    return false;
  };
  auto each = [&](ZoneKind kind, const char* key,
                  const std::function<void(const std::shared_ptr<Card>&)>& fn) {
    // The callbacks move or remove cards from this very zone, so the loop walks a copy.
    const auto cards = board_.cards({side, kind});
    for (const auto& card : cards)
      if (listed(key, card)) fn(card);
  };
  const ZoneId buff{side, ZoneKind::Buff}, hand{side, ZoneKind::Hand}, play{side, ZoneKind::Play},
      wait{side, ZoneKind::Wait}, special{side, ZoneKind::Special};
  // The stats push recounts both sides once the table has collected.
  each(ZoneKind::Buff, "tohand", [&](const auto& card) { boardMove(card, buff, hand, false); });
  // The hand is among these zones, so a card listed under both tohand and collect first goes from
  // the buff zone to the hand and is then collected from there.
  for (ZoneKind kind : {ZoneKind::Play, ZoneKind::Wait, ZoneKind::Buff, ZoneKind::Hand})
    each(kind, "collect", [&](const auto& card) {
      // A hero card is kept on the board in its special zone, where setUpBoard first put it, while
      // other cards leave the board. Either the mark on the card or its type is enough to
      // recognise one.
      if (card->hero || std::dynamic_pointer_cast<HeroCard>(card))
        boardMove(card, {side, kind}, special, false);
      else
        boardRemove(card->uid);
    });
  // Comes after the collecting, so a card listed under both keys has already left the play zone
  // and is not moved to the wait zone.
  each(ZoneKind::Play, "towait", [&](const auto& card) { boardMove(card, play, wait, false); });
}

// The opponent's zones as the sync reply lists them; the records already on the board are kept.
void GameManager::syncBoard(const play::SyncSnapshot& snapshot) {
  for (ZoneKind kind : play::syncZoneKinds()) {
    const ZoneId zone = zones::opponent(kind);
    auto listed = snapshot.zones.find(kind);
    // A zone kind absent from the snapshot keeps its cards, while one listed without records is
    // emptied.
    if (listed == snapshot.zones.end()) continue;
    const auto& records = listed->second;
    std::vector<std::shared_ptr<Card>> cards;
    for (const auto& record : records) {
      const auto uid = play::readText(record, "uid");
      // Matching by uid reuses the record that already stands in this zone. The comparisons
      // further down go by pointer, so a card that stays raises no event.
      auto known = std::find_if(board_.cards(zone).begin(), board_.cards(zone).end(),
                                [&](const auto& card) { return card->uid == uid; });
      if (known != board_.cards(zone).end())
        cards.push_back(*known);
      else if (play::readInt(record, "hero") != 0)
        cards.push_back(std::make_shared<HeroCard>(record));
      else
        cards.push_back(std::make_shared<Card>(record));
    }
    // Copied before the replacement so that the two states can be compared. A zone that held A and
    // B and now holds B and C reports A as removed and C as drawn, and nothing for B.
    const auto before = board_.cards(zone);
    board_.replace(zone, cards);
    for (const auto& card : before)
      if (std::find(cards.begin(), cards.end(), card) == cards.end())
        boardChanged(BoardEvent::ON_CARD_REMOVED, {.card = card, .from = zone, .side = Side::Opponent});
    for (const auto& card : cards)
      if (std::find(before.begin(), before.end(), card) == before.end())
        boardChanged(BoardEvent::ON_CARD_DRAWN, {.card = card, .to = zone, .side = Side::Opponent});
  }
}

void GameManager::recountEnergy(Side side) {
  const auto& record = side == Side::Hero ? hero_ : opponent_;
  if (!record) return;
  // The local hero's energy shown never drops below 0.
  const int left = difference(record->maxEp, board_.energyUsed(side));
  // With a maximum of 3 and 5 used, the hero's energy becomes 0 and the opponent's -2.
  const int energy = side == Side::Hero ? std::max(0, left) : left;
  // The mana event below goes out at each recount, as updateStats has just shown the full maximum
  // and the display must be set right even when the value is the same. The board event follows
  // only a real change.
  const bool changed = record->currentEp != energy;
  record->currentEp = energy;
  fire(side == Side::Hero ? GameEvent::ON_UPDATE_HERO_MANA : GameEvent::ON_UPDATE_OPPONENT_MANA,
       Params{{"ep", energy}, {"maxEp", record->maxEp}});
  if (changed)
    boardChanged(BoardEvent::ON_ENERGY_CHANGED, {.side = side, .energy = energy, .maxEnergy = record->maxEp});
}

// ---- objectives and the table

void GameManager::setObjective(std::shared_ptr<GameObjective> objective) {
  // The outgoing objective is destroyed unless the same one is set again. Passing nullptr, as
  // endGame and setFinder do, leaves the battle without one.
  if (objective_ && objective_ != objective) objective_->destroy();
  objective_ = std::move(objective);
}

void GameManager::createObjective() {
  if (objective_) objective_->create(table());
}

void GameManager::prepareObjective() {
  if (objective_) objective_->prepare(table());
}

// A lesson follows the player's own open phase. Once the phase has ended (its check passed), a card
// animation that finishes late, or a close-up closed by the phase's end, must not light again what
// the check put out, such as the proceed blink, into the next phase.
void GameManager::progressObjective() {
  if (objective_ && yourTurn() && !phaseEnded_) objective_->progress(table());
}

void GameManager::clearObjective() {
  if (objective_) objective_->clear(table());
}

bool GameManager::checkObjectives() {
  // Without an objective the phase may end freely. This runs in an open phase, before
  // endCurrentPhase, so the objective can still refuse.
  return objective_ ? objective_->check(table()) : true;
}

void GameManager::stopTips() {
  if (auto tips = AppManager::managers().get<TutorialManager>()) tips->stopQueue();
}

void GameManager::setProceedBlink(bool state) {
  fire(GameEvent::ON_PROCEED_CONTROL_STATE, Params{{"state", state}});
}

void GameManager::reportInitializedTable(const std::shared_ptr<BattleTable>& table) {
  table_ = table;
  // The board starts with the table; a table made again during the battle keeps it.
  if (board_.empty()) setUpBoard();
  // The window stands until the first phase begins, when executeCurrentPhase closes it.
  waiting_->open();
}

void GameManager::reportReadyTable() {
  Play::doneInitialLoading();
  decks_.countDraws();
  AppManager::instance().showNotification(text("game_manager_game_on_the_way_notfication"));
}

void GameManager::removeTable() {
  table_.reset();
}

// ---- sides and the finder

void GameManager::setBattleHero(std::shared_ptr<Hero> hero) {
  hero_ = std::move(hero);
  if (hero_) hero_->reset();
}

void GameManager::setOpponent(std::shared_ptr<Hero> opponent) {
  opponent_ = std::move(opponent);
  if (opponent_) opponent_->reset();
}

void GameManager::setFinder(std::shared_ptr<GameFinder> finder) {
  // Taken out of finder_ before destroy is called, so anything that call sets off finds no finder
  // here and cannot destroy it a second time. Setting the same finder again does not destroy it.
  auto previous = std::move(finder_);
  if (previous && previous != finder) previous->destroy();
  finder_ = std::move(finder);
  // Whatever the previous search declared ready belongs to it, not to the next battle.
  if (auto loader = AppManager::managers().get<GameLoader>()) loader->forgetReadiness();
  setObjective(nullptr);
  // Clears what the last battle left before a new one can start. The objective has been dropped by
  // then, so it sees none of this reset.
  cleanUp();
  // The previous finder may be the one asking (its stop removes it): it stays alive until the
  // call that reached here has returned.
  if (previous) Loop::main().defer([previous] {});
}

// A page name that is absent or empty falls back to lastPageUsed. returnToPageName differs: it
// takes the finder's text as it stands, even when empty.
std::string GameManager::pageName() const {
  if (finder_)
    if (auto name = finder_->pageName(); name && !name->empty()) return *name;
  return lastPageUsed;
}

std::string GameManager::returnToPageName() const {
  return finder_ ? finder_->returnToPageName : lastPageUsed;
}

Params GameManager::returnToPageParams() const {
  return finder_ ? finder_->returnToPageParams : Params();
}

// ---- the end of a battle

void GameManager::endGame(const Json& data) {
  // Cleared first, so whatever the events below set off finds the battle over. From here on a
  // delayed banner, a sync answer, closed pause windows or a renewed connection have no effect on
  // it.
  gameRunning_ = false;
  // Set to 0 before the collision display is told to close, so a readyForCollecting that follows
  // from the closing sends no answer.
  collectAnswersDue_ = 0;
  for (auto type : {BattleViewEvent::ON_CLOSEUPS_CLOSED, BattleViewEvent::ON_COMBO_HINTS_CLOSED,
                    BattleViewEvent::ON_COLLISION_DISPLAY_CLOSED, BattleViewEvent::ON_TURN_MESSAGE_HIDDEN})
    view(type);
  phaseClock_->stop();
  waiting_->close();
  // This and the hotkey switch below outlast the battle; cleanUp takes both back.
  waiting_->setDenied(true);
  fire(GameEvent::ON_END_GAME);
  stopTips();
  AppManager::instance().hideNotification();
  setObjective(nullptr);
  switches.suppressHotkeys = true;
  // A timeout, a cheat or the empty data of terminateGame does not add to the count.
  if (isResult(data, {"finish", "surrender"})) ++successfullGameCount_;
}

void GameManager::winGame(const Json& data) {
  endGame(data);
  openResultWindow(true, data);
}

void GameManager::loseGame(const Json& data) {
  endGame(data);
  openResultWindow(false, data);
}

void GameManager::openResultWindow(bool won, const Json& data) {
  // A missing finder counts as plain, and the conditional below tests plain first, so finder_ is
  // set wherever its window classes are read.
  const bool plain = isResult(data, {"timeout", "cheat"}) || tutorialMode || !finder_;
  const std::string className =
      plain ? "BattleEndWindow" : (won ? finder_->victoryWindowClass : finder_->defeatWindowClass);
  // Held weakly because the window closes at a time of the player's choosing; after the manager's
  // end the close does nothing.
  std::weak_ptr<GameManager> self = weak_from_this();
  ResultWindowConfig config{.headerKey = won ? "victory_header" : "defeat_header",
                            .battleSound = won ? "victory" : "defeat",
                            .stats = data,
                            .onClose = [self] {
                              if (auto manager = self.lock()) manager->leaveGame();
                            }};
  if (auto window = ResultWindows::create(className, config))
    window->doLayout();
  else
    leaveGame();  // nothing to show: the player must not be left on the table
}

void GameManager::leaveGame() {
  // A tutorial or a terminated battle goes back to the page it was started from, any other to the
  // collect cards page. The return parameters are passed in either case.
  const std::string page =
      tutorialMode || gameTerminated_ ? returnToPageName() : std::string(PageNames::kCollectCards);
  // A change refused (another one under way) leaves the player where they are: reported.
  if (!SectionManager::moveToPageWithinSection(SectionNames::kGamePage, page, returnToPageParams()))
    MsgManager::serverLog("exit table: the change to " + page + " was refused");
}

// The flag must be set before leaveGame, which picks the page by it. The server is told last, when
// the local battle has ended and the page change has been asked for. GameLoader::abort tests
// gameRunning_ first, so a battle that is already over is not terminated twice from there.
void GameManager::terminateGame() {
  gameTerminated_ = true;
  endGame(Json::object());
  leaveGame();
  Play::leaveGame();
}

void GameManager::surrender() {
  // The local battle goes on until winGame or loseGame is called with the result.
  Play::surrender();
}

// ---- pause

void GameManager::pauseGame(bool paused) {
  paused_ = paused;
  Play::reportPauseGame(paused);
  fire(paused ? GameEvent::ON_PAUSE_GAME : GameEvent::ON_RESUME_GAME);
  // A resume closes no window here, as it is called from the ok handler of the pause windows.
  // opponentPauseGame has no such window action behind it and closes the latest one itself.
  if (paused) showPauseWindow();
}

void GameManager::opponentPauseGame(bool paused) {
  // Set without a report to the server, because this pause was made by the other side.
  paused_ = paused;
  fire(paused ? GameEvent::ON_PAUSE_GAME : GameEvent::ON_RESUME_GAME);
  if (paused)
    showPauseWindow();
  else
    pauseWindows_->closeLatest();
}

// Several pause windows can be open at once, for instance when both sides pause. Clock and
// rendering stop with each and resume only in pauseWindowsClosed, once none is left.
void GameManager::showPauseWindow() {
  phaseClock_->stop();
  if (auto scene = table()) scene->suspendRendering();
  pauseWindows_->open();
}

void GameManager::pauseWindowsClosed() {
  // The battle may have ended underneath the windows; its clock must not start again then.
  if (!gameRunning_) return;
  if (turnTimerEnabled) phaseClock_->start();
  if (auto scene = table()) scene->resumeRendering();
}

std::size_t GameManager::pauseWindowsOpen() const {
  return pauseWindows_->openCount();
}

// ---- a lost connection

void GameManager::connectionLost() {
  if (gameRunning_) connectionPause_.lost(*phaseClock_, *waiting_);
}

void GameManager::sessionRenewed() {
  // A battle that ended during the outage restarts nothing, and cleanUp clears what was remembered
  // before the next one.
  if (gameRunning_) connectionPause_.renewed(*phaseClock_, [this] { startWaitTimer(); });
}

// ---- between battles

void GameManager::cleanUp() {
  // With shouldSync_ false the next battle's first draw phase starts without a sync, and with
  // gameTerminated_ false its end leads to the normal page again. phaseChanges_ is not reset: its
  // numbers run on, so a sync reply left over from this battle cannot match a phase change of the
  // next.
  shouldSync_ = gameTerminated_ = overflowReported_ = false;
  waiting_->setDenied(false);
  decks_.forbidCollectorDeck = false;
  connectionPause_.clear();
  switches.suppressHotkeys = switches.tutorialCollisionTips = switches.tutorialComboTips = false;
  switches.allowCardZooming = true;
  turn_ = 1;
  rage_ = calmness_ = 0;
  phase_ = Phase::None;
  // changePlayer compares against this value, so the first phase of the next battle counts as a
  // change of player when its moveLock differs from it.
  moveLock_ = kStartMoveLock;
  decks_.drawCount = 0;
  LogManager::clear();
  BattleViewEvent placed(BattleViewEvent::ON_TURN_MESSAGE_PLACED.name());
  placed.position = "25%";
  dispatchEvent(placed);
  if (hero_) hero_->reset();
  if (opponent_) opponent_->reset();
  decks_.destroyDecks();
  board_.clear();
  waiting_->close();
}

// Drops the hero records themselves, whereas cleanUp keeps the two sides and only resets their
// values.
void GameManager::reset() {
  hero_.reset();
  opponent_.reset();
  heroes_.clear();
}

}  // namespace qv
