/*
 * Checks the battle board as a plain model: cards go into zones, move, trade places and leave, and
 * each call's return value tells whether the board changed. Cards are known by their uid, and the
 * order within a zone counts, so the tests compare whole lists of uids. Slots are set per side and
 * answer separately how many cards a zone may hold, whether it is full and whether it has room.
 */
#include <gtest/gtest.h>

#include "game/board/BattleBoard.h"
#include "game/card/Card.h"

namespace qv {
namespace {

using namespace zones;

// Makes a new object on each call, so two cards with the same uid are different objects to the
// board.
std::shared_ptr<Card> card(const std::string& uid, int cost = 0) {
  return std::make_shared<Card>(Json{{"uid", uid}, {"cost_ep", cost}});
}

// Keeps the board's order, so a comparison also catches a card that landed in the wrong place.
std::vector<std::string> uids(const BattleBoard& board, ZoneId zone) {
  std::vector<std::string> list;
  for (const auto& c : board.cards(zone)) list.push_back(c->uid);
  return list;
}

using Uids = std::vector<std::string>;

TEST(BattleBoardTest, MovesKeepEachCardOnceAndInOrder) {
  BattleBoard board;
  EXPECT_TRUE(board.put(kHeroHand, card("a", 2)));
  EXPECT_TRUE(board.put(kHeroHand, card("b", 3)));
  EXPECT_TRUE(board.put(kHeroHand, card("c", 4)));
  EXPECT_FALSE(board.put(kHeroPlay, card("a"))) << "a uid lies on the board once";
  EXPECT_FALSE(board.put(kHeroHand, nullptr));

  struct Step {
    const char* what;
    std::string uid;
    ZoneId from, to;
    bool changes;
    Uids hand, play;
  };
  // The steps share one board, and each row's hand and play are the result after it and those
  // before, so the rows cannot be reordered. A refused move has to leave both lists as they were.
  const Step steps[] = {
      {"a card into play", "b", kHeroHand, kHeroPlay, true, {"a", "c"}, {"b"}},
      {"one that does not lie there", "b", kHeroHand, kHeroPlay, false, {"a", "c"}, {"b"}},
      {"to its own zone", "a", kHeroHand, kHeroHand, false, {"a", "c"}, {"b"}},
      {"the next goes to the end", "c", kHeroHand, kHeroPlay, true, {"a"}, {"b", "c"}},
      {"back to the hand's end", "b", kHeroPlay, kHeroHand, true, {"a", "b"}, {"c"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(board.move(s.uid, s.from, s.to), s.changes);
    EXPECT_EQ(uids(board, kHeroHand), s.hand);
    EXPECT_EQ(uids(board, kHeroPlay), s.play);
  }
  // Only c, with cost 4, is left in play; a and b lie in the hand and do not count. Removing c
  // brings the sum back to 0.
  EXPECT_EQ(board.energyUsed(Side::Hero), 4) << "the costs of the play zone";
  EXPECT_EQ(board.energyUsed(Side::Opponent), 0);
  EXPECT_EQ(board.zoneOf("c"), kHeroPlay);
  EXPECT_EQ(board.zoneOf("z"), std::nullopt);
  EXPECT_EQ(board.remove("c")->uid, "c");
  EXPECT_EQ(board.remove("c"), nullptr);
  EXPECT_EQ(board.energyUsed(Side::Hero), 0);
}

TEST(BattleBoardTest, ASwapTradesTheTwoCardsAndLeavesOutAMissingHalf) {
  BattleBoard board;
  board.put(kOpponentHand, card("h1"));
  board.put(kOpponentHand, card("h2"));
  board.put(kOpponentBuff, card("b1"));
  EXPECT_TRUE(board.swap("h1", kOpponentHand, "b1", kOpponentBuff));
  // A traded card goes to the end of its new zone, not to its partner's old place: [h1, h2]
  // becomes [h2, b1].
  EXPECT_EQ(uids(board, kOpponentHand), (Uids{"h2", "b1"}));
  EXPECT_EQ(uids(board, kOpponentBuff), (Uids{"h1"}));
  EXPECT_TRUE(board.swap("h2", kOpponentHand, "gone", kOpponentBuff)) << "the half that is there moves";
  EXPECT_EQ(uids(board, kOpponentHand), (Uids{"b1"}));
  EXPECT_EQ(uids(board, kOpponentBuff), (Uids{"h1", "h2"}));
  // With both cards missing nothing moves, and only then does the swap report false.
  EXPECT_FALSE(board.swap("x", kOpponentHand, "y", kOpponentBuff));
}

TEST(BattleBoardTest, SlotsLimitTheZonesThatHaveThem) {
  BattleBoard board;
  // Covers the three kinds of limit: a number, 0 for a zone that takes nothing, and none at all
  // for zones such as wait and special. The opponent's side is left unset and reads as 0.
  board.setSlots(Side::Hero, {.buff = 1, .hand = 2, .play = 0, .dismiss = 1});
  EXPECT_EQ(board.limit(kHeroHand), 2);
  EXPECT_EQ(board.limit(kHeroWait), std::nullopt);
  EXPECT_EQ(board.limit(kOpponentHand), 0) << "no stats yet";
  board.put(kHeroHand, card("a"));
  EXPECT_FALSE(board.full(kHeroHand));
  board.put(kHeroHand, card("b"));
  EXPECT_TRUE(board.full(kHeroHand));
  // full() and hasRoom() are not opposites: with a slot count of 0 both are false, so a caller
  // that wants to place a card has to ask hasRoom().
  EXPECT_FALSE(board.full(kHeroPlay)) << "a zone without a slot is not full, it takes nothing";
  EXPECT_FALSE(board.full(kHeroSpecial));
  EXPECT_FALSE(board.hasRoom(kHeroHand));
  EXPECT_FALSE(board.hasRoom(kHeroPlay));
  EXPECT_TRUE(board.hasRoom(kHeroBuff));
  EXPECT_TRUE(board.hasRoom(kHeroWait));
  board.replace(kHeroHand, {card("c")});
  EXPECT_EQ(uids(board, kHeroHand), (Uids{"c"}));
  // Clearing takes the slots away along with the cards, so limits have to be set again afterwards.
  board.clear();
  EXPECT_TRUE(board.cards(kHeroHand).empty());
  EXPECT_EQ(board.slots(Side::Hero), BattleBoard::Slots{});
}

}  // namespace
}  // namespace qv
