// A whole battle against the test server's AI, played on the real table by the clicks, swipes and
// keys a player would use: the table reports every move, hands over its zones and collects.
#include <gtest/gtest.h>

#include <chrono>

#include "game/AiBattleFixture.h"
#include "game/service/Play.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableInput.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Plays the local side on the table: draws by deck clicks, swipes what the table leaves undimmed
// into the zone of the phase, and ends each phase with Enter.
class TablePlayer {
 public:
  // Listens from the moment it is built, so it has to exist before the battle starts. The table
  // stays null until the decks have loaded, and handlers that need it check for that first.
  explicit TablePlayer(std::shared_ptr<GameManager> manager) : manager_(std::move(manager)) {
    listen(GameEvent::ON_START_GAME, [this](GameEvent&) { load(); });
    listen(GameEvent::ON_PHASE_START, [this](GameEvent& e) {
      if (!table) return;
      // After the table's own answer to the phase start.
      if (e.yourTurn) Loop::main().defer([this, phase = e.phase] { play(phase); });
    });
    listen(GameEvent::ON_PHASE_END, [this](GameEvent& e) {
      // Behind the table's back: an opponent card it never saw, which the next snapshot removes.
      if (table && !e.yourTurn && e.phase == "dismiss" && !tampered) {
        tampered = true;
        auto stray = table->cardPool().getItem(
            {{"card", std::make_shared<Card>(Json{{"uid", "stray"}, {"id", 1}})}, {"facedown", true}});
        table->zone("opponentHand")->add(stray, true);
      }
    });
    listen(GameEvent::ON_COLLIDE_CARDS, [this](GameEvent&) { ++collisions; });
    listen(GameEvent::ON_END_GAME, [this](GameEvent&) { ended = true; });
    opponent_ =
        manager_->on(OpponentEvent::ON_OPPONENT_DRAW_CARD, [this](OpponentEvent&) { ++opponentDraws; });
  }

  std::shared_ptr<TableScene> table;
  bool ended = false, tampered = false;
  int collisions = 0, swipes = 0, opponentDraws = 0, syncChecks = 0;
  std::vector<std::string> faults;

 private:
  template <class E, class F>
  void listen(EventType<E> type, F fn) {
    // Kept as long as the player, since the callbacks use it through this.
    listeners_.push_back(manager_->on(type, fn));
  }

  void load() {
    // The count is shared by the three callbacks because load has returned long before they run.
    // They may arrive in any order, and whichever comes third builds the table, so it never starts
    // with a deck missing.
    auto loaded = std::make_shared<int>(0);
    auto done = [this, loaded] {
      if (++*loaded < 3) return;
      table = TableScene::create(manager_);
      table->render();
      table->ready();
    };
    Play::call("play.loadRandomDeck", Json(), [this, done](const Json& cards) {
      manager_->decks().randomDeck = std::make_shared<RandomDeck>(cards);
      done();
    });
    Play::call("play.loadCollectorDeck", Json(), [this, done](const Json& cards) {
      manager_->decks().heroCollectorDeck = std::make_shared<Deck>(cards);
      done();
    });
    Play::call("play.loadSpecialCards", Json(), [this, done](const Json& cards) {
      // Either side may come without a hero card. Its pointer is then left as it was.
      if (cards["hero"].is_object()) manager_->decks().heroCard = std::make_shared<HeroCard>(cards["hero"]);
      if (cards["opponent"].is_object())
        manager_->decks().opponentCard = std::make_shared<HeroCard>(cards["opponent"]);
      // The played decks are not loaded but start empty, and they must be there before done may
      // build the table.
      manager_->decks().heroPlayedDeck = std::make_shared<Deck>();
      manager_->decks().opponentPlayedDeck = std::make_shared<Deck>();
      done();
    });
  }

  // A zone's length counts ghost slots and cards together, so taking off the real cards leaves the
  // ghosts.
  int placeholders(const std::string& zone) {
    return table->zone(zone)->length() - static_cast<int>(table->cards(zone).size());
  }
  // Collects a fault instead of failing at once, because it is called from event handlers in the
  // middle of a battle. The turn and phase are noted now, as they will have moved on by the time
  // the test reports them.
  void expect(bool ok, const std::string& what) {
    if (!ok)
      faults.push_back("turn " + std::to_string(manager_->turn()) + " " + manager_->phase() + ": " + what);
  }

  // What the phase start shows: the ghost slots of the phase's zone and the dimmed hand.
  void check(const std::string& phase) {
    const auto& hero = manager_->hero();
    const int held = static_cast<int>(table->cards("heroHand").size());
    if (phase == "draw") {
      // The ghosts show how many cards may still be drawn. With 6 slots, 4 cards held and a limit
      // of 3 that is min(2, 3) = 2, and a hand over its slots gives 0, not a negative count.
      expect(placeholders("heroHand") ==
                 std::max(0, std::min(hero->currentHandSlots - held, manager_->decks().currentDrawLimit)),
             "draw ghost slots");
      // Runs in the first draw phase after the stray card was added, and syncChecks keeps it from
      // being repeated.
      if (tampered && syncChecks == 0) {
        ++syncChecks;
        expect(table->cardIn("opponentHand", "stray") == nullptr, "the snapshot removes the stray card");
      }
    }
    if (phase == "attack" || phase == "defense") {
      const bool full = table->full("heroPlay");
      // In these phases a card stays bright only if it can be played, is not a buff and finds room
      // in the zone. In the equip phase the buff test is reversed, and a full zone is not
      // considered there.
      for (const auto& card : table->cards("heroHand"))
        expect(card->dimmed() == (!card->canPlay() || card->card()->buff || full),
               "play dimming " + card->name());
      // With 5 slots and 3 cards played, 2 ghosts must show. More cards than slots counts as none.
      expect(placeholders("heroPlay") ==
                 std::max(0, hero->currentPlaySlots - static_cast<int>(table->cards("heroPlay").size())),
             "play ghost slots");
    }
    if (phase == "equip")
      for (const auto& card : table->cards("heroHand"))
        expect(card->dimmed() == (!card->canPlay() || !card->card()->buff), "equip dimming " + card->name());
  }

  void play(const std::string& phase) {
    // The call was deferred, so the phase may have ended or changed since it was queued. Playing
    // on regardless would press keys in the wrong phase.
    if (!table || !manager_->gameRunning() || manager_->phaseEnded() || manager_->phase() != phase) return;
    check(phase);
    if (phase == "draw") {
      // Draws until the deck locks. A press that adds no card ends the loop as well, and 12
      // presses are the most it will make, so a deck that never locks cannot hang the battle.
      for (int i = 0; i < 12 && !manager_->decks().randomDeck->locked(); ++i) {
        const auto before = table->cards("heroHand").size();
        table->input().pressKey(82);  // R
        if (table->cards("heroHand").size() == before) break;
      }
    } else {
      // The dismiss phase has no zone to play into. The empty name skips the swiping, and the
      // phase is simply ended with Enter.
      const std::string zone = phase == "equip" ? "heroBuff" : phase == "dismiss" ? "" : "heroPlay";
      // A swipe can change the hand, the dimming and the room left, so each one breaks off and the
      // hand is read afresh. A pass that finds nothing to swipe ends the loop.
      for (bool moved = !zone.empty(); moved;) {
        moved = false;
        for (const auto& card : table->cards("heroHand")) {
          if (card->dimmed() || table->full(zone)) continue;
          card->swipe();
          ++swipes;
          moved = true;
          break;
        }
      }
    }
    table->input().pressKey(13);  // Enter
  }

  std::shared_ptr<GameManager> manager_;
  std::vector<Subscription> listeners_;
  Subscription opponent_;
};

class TableAiBattleTest : public test::AiBattleTest {
 protected:
  TableAiBattleTest() {
    // The render layer keeps static state, so what an earlier test registered is cleared before
    // this table is built.
    RenderLayer::resetForTesting();
    AppManager::settings().allow3DEffects = false;
    AppManager::settings().allowAutoZoomCard = false;
  }
  ~TableAiBattleTest() override {
    // The player is missing if connecting failed, and the table if the battle never began, so both
    // are checked. The table is disposed while the player and the manager behind it still exist.
    if (player && player->table) player->table->dispose();
    player.reset();
  }
  std::unique_ptr<TablePlayer> player;
};

TEST_F(TableAiBattleTest, APlayerWinsOrLosesATrainingBattleOnTheTable) {
  ASSERT_NO_FATAL_FAILURE(connect());
  // Created before signing in, so that the start of the game cannot pass unheard and leave the
  // battle without a table.
  player = std::make_unique<TablePlayer>(manager);
  ASSERT_NO_FATAL_FAILURE(signInAndFind());
  // On a timeout the turn, the phase and the server's own view of the play are printed, which
  // shows which side is waiting.
  ASSERT_TRUE(waitFor([&] { return player->ended; }, 180s))
      << "turn " << manager->turn() << " phase " << manager->phase() << "\n"
      << server->control("/control/state")["play"].dump(1);

  for (const auto& fault : player->faults) ADD_FAILURE() << fault;
  EXPECT_GT(player->collisions, 0);
  EXPECT_GT(player->swipes, 0);
  EXPECT_GT(player->opponentDraws, 0);
  // Exactly one: zero would mean that no draw phase followed the tampering, and the removal of the
  // stray card was then never tested.
  EXPECT_EQ(player->syncChecks, 1) << "a later draw phase re-synchronised the opponent's zones";
  expectCleanFinish();
}

}  // namespace
}  // namespace qv
