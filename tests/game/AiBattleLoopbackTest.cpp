// A whole battle against the test server's AI, played by a driver through the battle manager
// alone: no table, no bars, only the manager's events and commands.
#include <gtest/gtest.h>

#include <chrono>

#include "AiBattleFixture.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/net/Rpc.h"
#include "game/card/Card.h"
#include "game/deck/DeckEvent.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/BattleTable.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Ignoring syncTable() means a sync never touches the driver's own hand_ and play_ lists.
class QuietTable : public BattleTable {
 public:
  void syncTable(const Json&) override {}
  void suspendRendering() override {}
  void resumeRendering() override {}
};

// Plays the local side: draws up to the limit, lays what the energy pays for in attack and
// defence, ends each of its phases and reports its zones, answers the collision.
class Driver {
 public:
  // Build it after connect() has made the manager and before signInAndFind() starts the search, or
  // ON_START_GAME could pass unheard and the decks would never load.
  explicit Driver(std::shared_ptr<GameManager> manager) : manager_(std::move(manager)) {
    listen(GameEvent::ON_START_GAME, [this](GameEvent&) { load(); });
    listen(GameEvent::ON_PHASE_START, [this](GameEvent& e) {
      // Deferred so that play(), which ends the phase, does not raise further events from inside
      // this one. The phase is copied because the event is only a reference and the deferred call
      // runs later.
      if (e.yourTurn) Loop::main().defer([this, phase = e.phase] { play(phase); });
    });
    listen(GameEvent::ON_PHASE_END, [this](GameEvent& e) {
      if (e.yourTurn) manager_->proceedPhase(zones(e.phase), nullptr);
    });
    listen(GameEvent::ON_COLLIDE_CARDS, [this](GameEvent&) {
      ++collisions;
      Loop::main().defer([this] { manager_->readyForCollecting(); });
    });
    listen(GameEvent::ON_COLLECT_CARDS, [this](GameEvent& e) {
      // The next attack or defence counts its slots and costs from an empty play zone; hand_
      // carries over.
      play_.clear();
      hp = e.params->getJson("stats")["hero"].value("scaleHp", -1);
      opponentHp = e.params->getJson("stats")["opponent"].value("scaleHp", -1);
    });
    listen(GameEvent::ON_END_GAME, [this](GameEvent&) { ended = true; });
  }

  bool ended = false;
  int collisions = 0;
  int hp = -1;  // after the last stats
  int opponentHp = -1;
  int cardsPlayed = 0;

 private:
  template <class E, class F>
  void listen(EventType<E> type, F fn) {
    listeners_.push_back(manager_->on(type, fn));
  }

  // The two deck calls may answer in either order. The first reply raises the shared counter to 1
  // and returns; the second makes it 2 and reports the table, so the battle never goes on with a
  // deck missing.
  void load() {
    auto loaded = std::make_shared<int>(0);
    auto done = [this, loaded] {
      if (++*loaded < 2) return;
      manager_->reportInitializedTable(table_);
      manager_->reportReadyTable();
    };
    Play::call("play.loadRandomDeck", Json(), [this, done](const Json& cards) {
      manager_->decks().randomDeck = std::make_shared<RandomDeck>(cards);
      // The draw loop in play() relies on this handler: drawCard() itself adds nothing to hand_.
      drawn_ = manager_->decks().randomDeck->on(DeckEvent::ON_CARD_READY, [this](DeckEvent& e) {
        hand_.push_back(e.card);
        manager_->reportDrawCard(*e.card, DeckId::Random);
      });
      done();
    });
    Play::call("play.loadCollectorDeck", Json(), [this, done](const Json& cards) {
      manager_->decks().heroCollectorDeck = std::make_shared<Deck>(cards);
      done();
    });
  }

  void play(const std::string& phase) {
    // This runs deferred, so by now the battle may be over, the phase ended or another one begun;
    // acting then would report moves for the wrong phase.
    if (!manager_->gameRunning() || manager_->phaseEnded() || manager_->phase() != phase) return;
    const auto& hero = manager_->hero();
    if (phase == "draw") {
      auto& pile = manager_->decks().randomDeck;
      // Stops when the hand is full or the pile gives no more, so a short pile leaves the hand
      // below its slots and handIsFull() is not called.
      while (pile && static_cast<int>(hand_.size()) < hero->currentHandSlots && pile->drawCard()) {
      }
      if (static_cast<int>(hand_.size()) >= hero->currentHandSlots) manager_->handIsFull();
    }
    if (phase == "attack" || phase == "defense") {
      for (auto it = hand_.begin();
           it != hand_.end() && static_cast<int>(play_.size()) < hero->currentPlaySlots;) {
        auto card = *it;
        if (!card->buff && !card->hero && card->canPlay()) {
          // The local player's own cards are reported under the opponent's zone names, as the
          // other side sees them.
          manager_->reportMoveCard(*card, zones::kOpponentHand, zones::kOpponentPlay);
          play_.push_back(card);
          it = hand_.erase(it);
          ++cardsPlayed;
          // The recount takes the costs of all cards in play, not just the new one: after cards of
          // 2 and 3 the list is {2, 3}. It is done before the loop asks the next card whether it
          // can be played.
          std::vector<int> costs;
          for (const auto& played : play_) costs.push_back(played->cost_ep);
          manager_->updateHeroMana(costs);
        } else {
          ++it;
        }
      }
    }
    // Phases with nothing to do, such as equip and dismiss, are ended here too; the zones are then
    // reported by the ON_PHASE_END handler.
    manager_->endCurrenPhaseAndCheckObjectives();
  }

  // Starts from an explicit array, so an empty zone is sent as [] and not as null.
  static Json uids(const std::vector<std::shared_ptr<Card>>& cards) {
    Json list = Json::array();
    for (const auto& card : cards) list.push_back(card->uid);
    return list;
  }
  // Each phase reports its own set of zones. The driver lays no buffs and dismisses nothing, so
  // those lists are always empty; draw, like any phase not named here, reports the hand alone.
  Json zones(const std::string& phase) const {
    if (phase == "attack" || phase == "defense")
      return {{"play", uids(play_)}, {"buff", Json::array()}, {"wait", Json::array()}};
    if (phase == "dismiss") return {{"dismiss", Json::array()}};
    if (phase == "equip") return {{"hand", uids(hand_)}, {"buff", Json::array()}};
    return {{"hand", uids(hand_)}};
  }

  std::shared_ptr<GameManager> manager_;
  std::shared_ptr<QuietTable> table_ = std::make_shared<QuietTable>();
  std::vector<std::shared_ptr<Card>> hand_;
  std::vector<std::shared_ptr<Card>> play_;
  std::vector<Subscription> listeners_;
  Subscription drawn_;
};

class AiBattleLoopbackTest : public test::AiBattleTest {
 protected:
  // Runs before the base destructor cleans up the manager, so the driver, whose handlers capture
  // it by pointer, is gone by then.
  ~AiBattleLoopbackTest() override { driver.reset(); }
  std::unique_ptr<Driver> driver;
};

TEST_F(AiBattleLoopbackTest, ADriverPlaysATrainingBattleToItsEnd) {
  // A failed ASSERT inside a helper only leaves that helper; the wrapper is what stops the test
  // here.
  ASSERT_NO_FATAL_FAILURE(connect());
  driver = std::make_unique<Driver>(manager);
  ASSERT_NO_FATAL_FAILURE(signInAndFind());
  ASSERT_TRUE(waitFor([&] { return driver->ended; }, 180s))
      << "turn " << manager->turn() << " phase " << manager->phase() << "\n"
      << server->control("/control/state")["play"].dump(1);

  // An end alone proves little: these two counts show that cards were laid and at least one
  // collision was answered on the way.
  EXPECT_GT(driver->collisions, 0);
  EXPECT_GT(driver->cardsPlayed, 0);
  EXPECT_FALSE(manager->gameTerminated()) << "the battle ended by the server's result, not by giving up";
  expectCleanFinish();
  EXPECT_TRUE(driver->hp == 0 || driver->opponentHp == 0 || manager->turn() > 1);
}

}  // namespace
}  // namespace qv
