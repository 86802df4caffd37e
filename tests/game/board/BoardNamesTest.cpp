/*
 * Checks the names by which zones, piles and phases travel, and how they map to the typed values
 * and back. Parsing gives an empty optional for an unknown name, and mirroring turns one side's
 * zone or pile into the other's. The last test covers how a battle phase, together with whose turn
 * it is, becomes the coarser phase that the move rules work with.
 */
#include <gtest/gtest.h>

#include "game/board/DeckNames.h"
#include "game/board/MoveRules.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"

namespace qv {
namespace {

using namespace zones;

TEST(BoardNamesTest, ZonesReadAndWriteTheirWireNamesAndMirror) {
  struct Case {
    const char* wire;
    std::optional<ZoneId> zone;
  };
  // A name has to match as a whole and in its exact case: "herohand", the bare side "hero" and
  // "opponentHandX" with its extra letter are all refused.
  const Case cases[] = {
      {"heroHand", kHeroHand},         {"opponentPlay", kOpponentPlay}, {"heroSpecial", kHeroSpecial},
      {"opponentWait", kOpponentWait}, {"herohand", std::nullopt},      {"hero", std::nullopt},
      {"heroDeck", std::nullopt},      {"HeroHand", std::nullopt},      {"", std::nullopt},
      {"opponentHandX", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wire);
    EXPECT_EQ(ZoneId::parse(c.wire), c.zone);
    // Only a parsed zone can be written back; an empty optional must not be dereferenced.
    if (c.zone) {
      EXPECT_EQ(c.zone->wireName(), c.wire);
    }
  }
  EXPECT_EQ(kHeroHand.mirrored(), kOpponentHand);
  EXPECT_EQ(kOpponentDismiss.mirrored(), kHeroDismiss);
  EXPECT_EQ(ZoneId::code(ZoneKind::Buff), "buff");
  EXPECT_EQ(ZoneId::parseCode("dismiss"), ZoneKind::Dismiss);
  EXPECT_EQ(ZoneId::parseCode("Dismiss"), std::nullopt);
}

TEST(BoardNamesTest, PilesAndPhasesParseOnlyTheirOwnNames) {
  EXPECT_EQ(DeckNames::parse("heroCollectorDeck"), DeckId::HeroCollector);
  EXPECT_EQ(DeckNames::parse("collectorDeck"), std::nullopt);
  EXPECT_EQ(DeckNames::mirrored(DeckId::HeroCollector), DeckId::OpponentCollector);
  EXPECT_EQ(DeckNames::mirrored(DeckId::Random), DeckId::Random) << "the random deck is shared";
  EXPECT_EQ(DeckNames::name(DeckNames::playPile(Side::Opponent)), "opponentPlayDeck");
  int frame = 0;
  for (Phase phase : allPhases()) {
    // The numeric values matter as well as the order: adding or moving a phase would shift the
    // numbers that the icon relies on.
    EXPECT_EQ(static_cast<int>(phase), ++frame) << "the phase icon numbers them 1 to 5 in order";
    EXPECT_EQ(parsePhase(phaseName(phase)), phase);
  }
  EXPECT_EQ(parsePhase("battle"), std::nullopt);
  EXPECT_EQ(parsePhase(""), std::nullopt) << "no phase is not a phase name";
  // None is written as an empty text, but an empty text does not parse back to None, so this one
  // value does not survive the round trip.
  EXPECT_EQ(phaseName(Phase::None), "");
}

TEST(BoardNamesTest, TheRulesPhaseGroupsThePlayerOwnPhases) {
  using M = MoveRules::Phase;
  struct Case {
    Phase phase;
    bool yourTurn;
    M expected;
  };
  // Attack and Defense fall together into Play, while Draw and None become Other. An Attack phase
  // in the opponent's turn is Other too, so the turn counts as much as the phase.
  const Case cases[] = {{Phase::Attack, true, M::Play},  {Phase::Defense, true, M::Play},
                        {Phase::Equip, true, M::Equip},  {Phase::Dismiss, true, M::Dismiss},
                        {Phase::Draw, true, M::Other},   {Phase::None, true, M::Other},
                        {Phase::Attack, false, M::Other}};
  for (const auto& c : cases)
    EXPECT_EQ(MoveRules::movePhase(c.phase, c.yourTurn), c.expected) << c.phase << " " << c.yourTurn;
}

}  // namespace
}  // namespace qv
