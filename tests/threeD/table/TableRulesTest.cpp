/*
 * Checks the table's rules as plain functions of their arguments, with no scene, battle or server
 * behind them. Most tests walk a table of cases and print the case's key values on failure, since
 * the loop shares one line of code between the rows. The rules cover where a swiped card goes,
 * which cards are dimmed, what a key does, and how far apart the slots of a zone lie. The scene
 * tests meet the same numbers again on real zones, so a changed margin or key has to be changed in
 * both places.
 */
#include "threeD/table/TableRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

using Phase = TableRules::Phase;
using Dimming = TableRules::Dimming;
using Action = TableRules::KeyAction;

TEST(TableRulesTest, ASwipeTogglesACardBetweenTheHandAndTheZoneOfThePhase) {
  struct Case {
    Phase phase;
    TableRules::MoveCard card;
    std::optional<std::string> target;
  };
  // Playability matters on the way in but not on the way back: a card in heroPlay or heroBuff
  // returns with playable left at false. Dismissing asks for neither playability nor kind, so an
  // unplayable card and a buff card both reach heroDismiss. nullopt means the swipe moves nothing.
  const Case cases[] = {
      {Phase::Play, {.zone = "heroHand", .playable = true}, "heroPlay"},
      {Phase::Play, {.zone = "heroHand", .playable = false}, std::nullopt},
      {Phase::Play, {.zone = "heroHand", .buff = true, .playable = true}, std::nullopt},
      {Phase::Play, {.zone = "heroPlay"}, "heroHand"},
      {Phase::Play, {.zone = "heroSpecial", .hero = true, .playable = true}, "heroPlay"},
      {Phase::Play, {.zone = "heroSpecial", .hero = true, .playable = true, .facedown = true}, std::nullopt},
      {Phase::Play, {.zone = "heroPlay", .hero = true}, "heroSpecial"},
      {Phase::Play, {.zone = "opponentSpecial", .hero = true, .playable = true}, std::nullopt},
      {Phase::Equip, {.zone = "heroHand", .buff = true, .playable = true}, "heroBuff"},
      {Phase::Equip, {.zone = "heroHand", .buff = true, .playable = false}, std::nullopt},
      {Phase::Equip, {.zone = "heroHand", .playable = true}, std::nullopt},
      {Phase::Equip, {.zone = "heroBuff", .buff = true}, "heroHand"},
      {Phase::Equip, {.zone = "heroSpecial", .hero = true, .playable = true}, std::nullopt},
      {Phase::Dismiss, {.zone = "heroHand", .playable = false}, "heroDismiss"},
      {Phase::Dismiss, {.zone = "heroHand", .buff = true}, "heroDismiss"},
      {Phase::Dismiss, {.zone = "heroDismiss"}, "heroHand"},
      {Phase::Dismiss, {.zone = "heroPlay"}, std::nullopt},
      {Phase::Other, {.zone = "heroHand", .playable = true}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TableRules::swipeTarget(c.phase, c.card), c.target)
        << "phase " << int(c.phase) << " zone " << c.card.zone << " buff " << c.card.buff;
}

TEST(TableRulesTest, DimmingByRule) {
  const TableRules::MoveCard playable{.playable = true}, unplayable{}, buff{.buff = true, .playable = true};
  struct Case {
    Dimming rule;
    TableRules::MoveCard card;
    TableRules::DimInput zones;
    bool hand, hero;
  };
  // The last two columns are the expected dimming of the hand card and of the hero card. A full
  // play zone dims even a playable card under Play, while EnableAll ignores both full flags. The
  // hero card stays dimmed under Equip and Dismiss, because it can go to neither zone.
  const Case cases[] = {
      {Dimming::Play, playable, {}, false, false},
      {Dimming::Play, unplayable, {}, true, false},
      {Dimming::Play, buff, {}, true, false},
      {Dimming::Play, playable, {.playFull = true}, true, true},
      {Dimming::Equip, buff, {}, false, true},
      {Dimming::Equip, playable, {}, true, true},
      {Dimming::Equip, {.buff = true}, {}, true, true},
      {Dimming::Dismiss, unplayable, {}, false, true},
      {Dimming::Dismiss, playable, {.dismissFull = true}, true, true},
      {Dimming::EnableAll, unplayable, {.playFull = true, .dismissFull = true}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TableRules::handCardDimmed(c.rule, c.card, c.zones), c.hand) << int(c.rule);
    EXPECT_EQ(TableRules::heroCardDimmed(c.rule, c.zones), c.hero) << int(c.rule);
  }
}

TEST(TableRulesTest, HotKeyCodes) {
  struct Case {
    int code;
    Action action;
    int index;
  };
  // The index is the key's distance from the first code of its row: 57 - 49 = 8 on the main row
  // and 105 - 97 = 8 on the pad. The zero keys, 48 and 96, come before their rows but pick the
  // tenth card, index 9. Code 106 lies one past the pad's row and must pick nothing.
  const Case cases[] = {
      {49, Action::PickHandCard, 0},   {57, Action::PickHandCard, 8},   {97, Action::PickHandCard, 0},
      {105, Action::PickHandCard, 8},  {48, Action::PickHandCard, 9},   {96, Action::PickHandCard, 9},
      {13, Action::EndPhase, -1},      {84, Action::DrawCollector, -1}, {82, Action::DrawRandom, -1},
      {72, Action::SwipeHeroCard, -1}, {27, Action::CloseCloseup, -1},  {32, Action::CloseCloseup, -1},
      {65, Action::None, -1},          {106, Action::None, -1}};
  for (const auto& c : cases) {
    const auto key = TableRules::hotKey(c.code);
    EXPECT_EQ(key.action, c.action) << c.code;
    EXPECT_EQ(key.handIndex, c.index) << c.code;
  }
}

// A hand card covers no part of the one beneath while the slots fit, and the last slot's card
// ends before the play pile for every slot count, whether the hand is zoomed or not.
TEST(TableRulesTest, HandCardsLieApartAndTheHandEndsBeforeThePlayPile) {
  const int card = 1350;
  // Card positions are centres, so half a card is taken off to get the pile's left edge: 6300 -
  // 675 = 5625.
  const int pileLeft = 6300 - card / 2;
  struct Case {
    int slots;
    bool apart;
  };
  for (const auto& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{5, true}, Case{6, false},
                        Case{10, false}, Case{40, false}}) {
    const int margin = TableRules::handMargin(c.slots);
    EXPECT_EQ(margin >= card + TableRules::kHandGap, c.apart) << c.slots;
    EXPECT_GT(margin, 0) << c.slots;
    // The last card's right edge is the hand's x plus slots - 1 margins plus half a card. With no
    // slots the max keeps the offset at 0 instead of one margin to the left, which would pass too
    // easily.
    for (int x : {TableRules::kHandX, TableRules::kZoomedHandX})
      EXPECT_LE(x + std::max(c.slots - 1, 0) * margin + card / 2, pileLeft - TableRules::kHandGap) << c.slots;
  }
}

TEST(TableRulesTest, MarginsBySlotCount) {
  struct Case {
    int count, buff, dismiss, play, wait;
  };
  // The counts sit on both sides of each step, such as 3 and 4 for buff or 12 and 13 for wait. The
  // values 675, 450, 337 and 270 are 1350 divided by 2, 3, 4 and 5 and rounded down.
  const Case cases[] = {{0, 675, 675, 1590, 675}, {2, 675, 675, 1590, 675}, {3, 675, 675, 795, 675},
                        {4, 450, 450, 795, 675},  {5, 337, 450, 795, 675},  {6, 337, 337, 795, 450},
                        {7, 337, 337, 795, 450},  {8, 270, 337, 795, 450},  {9, 270, 337, 795, 337},
                        {12, 270, 337, 795, 337}, {13, 270, 337, 795, 270}};
  for (const auto& c : cases) {
    EXPECT_EQ(TableRules::buffMargin(c.count), c.buff) << c.count;
    EXPECT_EQ(TableRules::dismissMargin(c.count), c.dismiss) << c.count;
    EXPECT_EQ(TableRules::playMargin(c.count), c.play) << c.count;
    EXPECT_EQ(TableRules::waitMargin(c.count), c.wait) << c.count;
  }
}

// A pair of phase and zone without a hint gives nullopt, not an empty string. mirrored swaps the
// hero and opponent prefixes in either direction.
TEST(TableRulesTest, MoveHintDirectionsAndMirroredNames) {
  EXPECT_EQ(TableRules::helperOrientation("equip", "heroHand"), "w");
  EXPECT_EQ(TableRules::helperOrientation("equip", "heroBuff"), "e");
  EXPECT_EQ(TableRules::helperOrientation("defense", "heroSpecial"), "ne");
  EXPECT_EQ(TableRules::helperOrientation("dismiss", "heroDismiss"), "sw");
  EXPECT_EQ(TableRules::helperOrientation("draw", "heroHand"), std::nullopt);
  EXPECT_EQ(TableRules::helperOrientation("attack", "heroBuff"), std::nullopt);
  EXPECT_EQ(TableRules::mirrored("heroHand"), "opponentHand");
  EXPECT_EQ(TableRules::mirrored("opponentCollectorDeck"), "heroCollectorDeck");
  EXPECT_EQ(TableRules::zoneName(false, "dismiss"), "opponentDismiss");
}

TEST(TableRulesTest, GhostSlotsFillTheFreeSlotsUnderTheCap) {
  // The result is the smaller of the free slots and the cap: 5 - 2 = 3 is cut to 2, while 5 - 4 =
  // 1 stays 1. More cards than slots, as in 2 - 4, must give 0 and not a negative count.
  EXPECT_EQ(TableRules::ghostSlots(5, 2, 2), 2);  // five hand slots, two held, a draw limit of two
  EXPECT_EQ(TableRules::ghostSlots(5, 4, 2), 1);
  EXPECT_EQ(TableRules::ghostSlots(3, 3, 3), 0);
  EXPECT_EQ(TableRules::ghostSlots(2, 4, 2), 0);
}

}  // namespace
}  // namespace qv
