/*
 * Checks the card piles, first alone and then as part of a running battle. A plain deck refuses to
 * draw when it is empty or locked; the random pile asks the server for more cards as it runs low
 * and takes the reply as its refill. In a battle the manager highlights and locks both of the
 * hero's piles by the phase and the number of cards drawn, and it keeps them until the next finder
 * is set.
 */
#include "game/deck/Deck.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/board/BoardBounds.h"
#include "game/card/Card.h"
#include "game/deck/DeckEvent.h"
#include "game/deck/RandomDeck.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// Makes distinct records: `cards(2)` gives u0/c0 and u1/c1. A count of 0 gives an empty array, not
// null.
Json cards(int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i)
    list.push_back({{"uid", "u" + std::to_string(i)}, {"code", "c" + std::to_string(i)}});
  return list;
}

class DeckTest : public test::BattleTest {
 protected:
  // Notes events as the type, followed by the card's uid when there is one. The subscriptions are
  // stored in the fixture so that they last beyond this call.
  void watch(Deck& deck) {
    for (auto type : {DeckEvent::ON_DRAW_CARD, DeckEvent::ON_CARD_READY, DeckEvent::ON_LOCK_CHANGE,
                      DeckEvent::ON_HIGHLIGHT_CHANGE, DeckEvent::ON_CARD_PUSH})
      deckListeners.push_back(deck.on(type, [this](DeckEvent& e) {
        deckEvents.push_back(e.type() + (e.card ? " " + e.card->uid : std::string()));
      }));
  }
  std::vector<Subscription> deckListeners;
  Names deckEvents;
};

TEST_F(DeckTest, LockAndHighlightExcludeEachOther) {
  auto deck = std::make_shared<Deck>(cards(2));
  watch(*deck);
  deck->setHighlighted(true);
  deck->setLocked(true);
  EXPECT_TRUE(deck->locked());
  EXPECT_FALSE(deck->highlighted());
  // Two pairs, one for each setter: the opposite flag is reported first, then the one being set.
  // The lock event comes even though the deck was not locked before.
  EXPECT_EQ(deckEvents, (Names{"onDeckLockChange", "onDeckHighlightChange", "onDeckHighlightChange",
                               "onDeckLockChange"}));
}

TEST_F(DeckTest, DrawsTakeTheTopCardAfterAnnouncingTheDraw) {
  auto deck = std::make_shared<Deck>(cards(1));
  watch(*deck);
  EXPECT_TRUE(deck->drawCard());
  EXPECT_FALSE(deck->drawCard()) << "an empty deck draws nothing";
  // The deck must hold a card here, or the refusal below could be put down to emptiness instead of
  // the lock.
  deck->pushCard(std::make_shared<Card>(Json{{"uid", "p"}}));
  deck->setLocked(true);
  deckEvents.clear();
  EXPECT_FALSE(deck->drawCard()) << "a locked deck draws nothing";
  EXPECT_TRUE(deckEvents.empty());
  EXPECT_EQ(deck->getCodes().size(), 1u);
}

TEST_F(DeckTest, TheRandomPileAsksForMoreBelowTenAndSwallowsPushes) {
  // The count is taken before the card leaves: from 10 cards a draw leaves 9 and asks for nothing,
  // while from 9 it asks once. The reported size is 50 whatever the pile holds.
  for (int held : {10, 9}) {
    SCOPED_TRACE(held);
    calls.clear();
    auto pile = std::make_shared<RandomDeck>(cards(held));
    EXPECT_EQ(pile->deckSize(), 50);
    EXPECT_TRUE(pile->drawCard());
    EXPECT_EQ(calls.size(), held == 10 ? 0u : 1u);
  }
  auto pile = std::make_shared<RandomDeck>(cards(1));
  watch(*pile);
  pile->pushCard(std::make_shared<Card>(Json{{"uid", "p"}}));
  pile->throwCard();
  EXPECT_EQ(pile->cardsHeld(), 1);
  EXPECT_TRUE(deckEvents.empty());
  calls.clear();
  // The one card goes and a refill is asked for; the second draw fails on the empty pile but asks
  // all the same.
  EXPECT_TRUE(pile->drawCard());
  EXPECT_FALSE(pile->drawCard()) << "empty before the refill arrives";
  EXPECT_EQ(calls.size(), 2u) << "each draw below ten asks again";
  reply(cards(3));
  EXPECT_EQ(pile->cardsHeld(), 3);
  // A refill of anything: card records only, and never more than a pile holds.
  reply(Json::array({"not a card", 7, nullptr}));
  EXPECT_EQ(pile->cardsHeld(), 3);
  pile->fillDeck(cards(10000));
  EXPECT_EQ(pile->cardsHeld(), bounds::kMaxPileCards);
}

TEST_F(DeckTest, TheDrawLimitLocksBothOwnPiles) {
  startBattle();
  // A reference, so the assignments below replace the manager's own piles.
  auto& decks = manager->decks();
  decks.randomDeck = std::make_shared<RandomDeck>(cards(20));
  decks.heroCollectorDeck = std::make_shared<Deck>(cards(20));
  manager->reportReadyTable();
  turn(2);
  phase(2, "draw", 1);  // a second-turn draw phase: the limit is the hero's cards to draw (2)
  EXPECT_TRUE(decks.randomDeck->highlighted());
  // The limit of 2 is counted over both piles together: one card from each reaches it, and then
  // both lock.
  decks.randomDeck->drawCard();
  EXPECT_FALSE(decks.heroCollectorDeck->locked());
  decks.heroCollectorDeck->drawCard();
  EXPECT_TRUE(decks.randomDeck->locked());
  EXPECT_TRUE(decks.heroCollectorDeck->locked());
  manager->endCurrentPhase();
  EXPECT_FALSE(decks.randomDeck->locked());
  EXPECT_FALSE(decks.randomDeck->highlighted());

  // The decks outlive the table; the next finder's clean-up lets them go.
  std::weak_ptr<Deck> pile = decks.heroCollectorDeck;
  manager->removeTable();
  EXPECT_FALSE(pile.expired());
  manager->setFinder(std::make_shared<GameFinder>());
  EXPECT_TRUE(pile.expired());
}

}  // namespace
}  // namespace qv
