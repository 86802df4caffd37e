#include "app/script/BattleScriptActions.h"

#include <memory>
#include <set>
#include <string>

#include "app/script/TablePress.h"
#include "core/app/AppManager.h"
#include "core/app/ScriptActions.h"
#include "core/section/SectionManager.h"
#include "game/card/Card.h"
#include "game/deck/Deck.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayQuery.h"
#include "platform/loop/Loop.h"
#include "shell/sections/GameTable.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv {

namespace {

using namespace zones;

constexpr const char* kProceedButton = "proceed";
constexpr const char* kCollisionDisplay = "collisionDisplay";
constexpr int kSettleFrames = 20;  // frames a move's glide gets before the next gesture

std::shared_ptr<TableScene> currentTable() {
  auto table = std::dynamic_pointer_cast<GameTable>(SectionManager::section());
  return table ? table->scene() : nullptr;
}

// One run of an action: waits frame by frame for the player's move, makes it, and answers once.
class BattleRun : public std::enable_shared_from_this<BattleRun> {
 public:
  enum class Until { NextTurn, Collision, End, Resumed };
  BattleRun(ScriptGestures& gestures, ScriptActions::Done done, Until until)
      : gestures_(gestures), done_(std::move(done)), until_(until) {}

  void start() {
    auto manager = AppManager::managers().get<GameManager>();
    startTurn_ = manager ? manager->turn() : 0;
    waitFrame();
  }

 private:
  void waitFrame(int frames = 1) {
    wait_ = frames;
    frame_ = Loop::main().onFrame([self = shared_from_this()] {
      if (--self->wait_ > 0) return;
      self->frame_.cancel();
      self->step();
    });
  }
  void finish(const std::string& error = {}) {
    frame_.cancel();
    auto done = std::move(done_);
    if (done) done(error);
  }

  void step() {
    auto manager = AppManager::managers().get<GameManager>();
    if (!manager) return finish("no battle is running");
    // The pauser's window may close before a script sees it: the pause state is what ends it.
    if (until_ == Until::Resumed) return manager->paused() && manager->gameRunning() ? waitFrame() : finish();
    // A battle that ended before this client moved (won during the lessons, or given up by the
    // other side in its first turn) has played out too: its turn and phase go back only when the
    // next battle is searched, and a battle not yet begun has no phase.
    if (!manager->gameRunning())
      return played_ || manager->turn() > 1 || manager->phase() != Phase::None ? finish() : waitFrame();
    if (until_ == Until::NextTurn && played_ && manager->turn() > startTurn_) return finish();
    if (until_ == Until::Collision && showing(kCollisionDisplay).object) return finish();
    auto table = currentTable();
    if (!table || !manager->yourTurn() || manager->phaseEnded()) return waitFrame();
    const Phase phase = manager->phase();
    const std::string phaseKey = std::to_string(manager->turn()) + std::string(phaseName(phase));
    if (phaseKey != phaseKey_) {
      phaseKey_ = phaseKey;
      swiped_.clear();
      drawsThisPhase_ = 0;
    }
    if (phase == Phase::Draw) return draw(*manager, *table);
    if (phase == Phase::Equip) return moveInto(*table, kHeroBuff);
    if (isPlayPhase(phase)) return moveInto(*table, kHeroPlay);
    // A hand full of cards the hero cannot play would take no draw again: one of them goes.
    if (phase == Phase::Dismiss && manager->board().full(kHeroHand))
      return moveInto(*table, kHeroDismiss, unplayable);
    proceed();
  }

  // The tutorial deals the hero's own deck for the turns after the lessons; the random deck holds
  // mostly cards of other races and classes, which would fill the hand with cards it cannot play.
  static bool drawsOwnDeck(GameManager& manager) {
    const auto& own = manager.decks().heroCollectorDeck;
    return manager.tutorialMode && own && !own->locked();
  }

  void draw(GameManager& manager, TableScene& table) {
    const bool own = drawsOwnDeck(manager);
    auto deck = table.deck(own ? DeckId::HeroCollector : DeckId::Random);
    const bool locked = !own && manager.decks().randomDeck->locked();
    const int held = static_cast<int>(manager.board().cards(kHeroHand).size());
    // A tap that drew nothing means the draw limit or the hand is reached.
    const bool refused = drawsThisPhase_ > 0 && held == heldBeforeDraw_;
    if (!deck || refused || manager.board().full(kHeroHand) || locked || drawsThisPhase_ >= kMaxDraws)
      return proceed();
    // Where the pile is drawn on the screen: the table's geometry.
    auto at = deck->getCenterProjection();
    if (!at) return proceed();
    ++drawsThisPhase_;
    heldBeforeDraw_ = held;
    gestures_.tap(at->x, at->y, [self = shared_from_this()] { self->waitFrame(kSettleFrames); });
  }

  static bool unplayable(const Card3D& card) { return !card.canPlay(); }

  void moveInto(TableScene& table, ZoneId zoneId, bool (*wanted)(const Card3D&) = nullptr) {
    auto zone = table.zone(zoneId);
    auto manager = AppManager::managers().get<GameManager>();
    if (zone && manager && !manager->board().full(zoneId)) {
      auto target = zone->getCenterProjection();
      for (const auto& card : table.cards(kHeroHand)) {
        // A card swiped once this phase and still in the hand was refused: the next one is tried.
        if (card->dimmed() || (wanted && !wanted(*card)) || !target || !swiped_.insert(card.get()).second)
          continue;
        // Pressed where its neighbour in the hand leaves it uncovered.
        auto from = TablePress::reachable(*card);
        if (!from) continue;
        played_ = true;
        gestures_.swipe(from->x, from->y, target->x, target->y,
                        [self = shared_from_this()] { self->waitFrame(kSettleFrames); });
        return;
      }
    }
    proceed();
  }

  static DisplayQuery::Found showing(const char* name) {
    auto stage = AppManager::stage();
    return stage ? DisplayQuery::frontmostShowing(*stage, name) : DisplayQuery::Found{};
  }

  void proceed() {
    auto button = showing(kProceedButton);
    if (!button.object) return waitFrame();
    played_ = true;
    gestures_.tap(button.bounds.x + button.bounds.width / 2, button.bounds.y + button.bounds.height / 2,
                  [self = shared_from_this()] { self->waitFrame(kSettleFrames); });
  }

  static constexpr int kMaxDraws = 12;
  ScriptGestures& gestures_;
  ScriptActions::Done done_;
  Until until_;
  Subscription frame_;
  int wait_ = 0;
  int startTurn_ = 0;
  int drawsThisPhase_ = 0;
  int heldBeforeDraw_ = 0;
  std::string phaseKey_;
  std::set<const void*> swiped_;
  bool played_ = false;
};

}  // namespace

void BattleScriptActions::define() {
  ScriptActions::define("battle-turn", [](ScriptGestures& gestures, ScriptActions::Done done) {
    std::make_shared<BattleRun>(gestures, std::move(done), BattleRun::Until::NextTurn)->start();
  });
  ScriptActions::define("battle-to-collision", [](ScriptGestures& gestures, ScriptActions::Done done) {
    std::make_shared<BattleRun>(gestures, std::move(done), BattleRun::Until::Collision)->start();
  });
  ScriptActions::define("battle-resumed", [](ScriptGestures& gestures, ScriptActions::Done done) {
    std::make_shared<BattleRun>(gestures, std::move(done), BattleRun::Until::Resumed)->start();
  });
  ScriptActions::define("battle-to-end", [](ScriptGestures& gestures, ScriptActions::Done done) {
    std::make_shared<BattleRun>(gestures, std::move(done), BattleRun::Until::End)->start();
  });
}

}  // namespace qv
