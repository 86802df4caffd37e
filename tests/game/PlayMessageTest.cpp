/*
 * Decodes play pushes, given by name and JSON payload, into typed messages and checks how loose
 * input is read: numbers sent as text, missing parts and parts of the wrong type. decode() gives
 * an empty result when it has no message to offer, so the tests assert the result before std::get
 * takes the expected alternative out of it.
 */
#include "game/service/PlayMessage.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PlayMessageTest, PauseStatesFromNumbersAndTexts) {
  // A null state counts as not paused; it does not make the push undecodable.
  const std::pair<Json, bool> cases[] = {{0, false}, {"0", false}, {1, true}, {"1", true}, {nullptr, false}};
  for (const auto& [state, paused] : cases) {
    SCOPED_TRACE(state.dump());
    auto message = play::decode("opponentPauseGame", {{"state", state}});
    ASSERT_TRUE(message);
    EXPECT_EQ(std::get<play::OpponentPauseGame>(*message).paused, paused);
  }
}

TEST(PlayMessageTest, BattleStepsAreTypedAtTheBoundary) {
  // The turn arrives as the text "3" and comes out as the number 3, while moveLock and calmness
  // arrive as numbers.
  auto phase =
      play::decode("changePhase", {{"turn", "3"}, {"phase", "attack"}, {"moveLock", 1}, {"calmness", 2}});
  ASSERT_TRUE(phase);
  const auto& change = std::get<play::ChangePhase>(*phase);
  EXPECT_EQ(change.turn, 3);
  EXPECT_EQ(change.phase, "attack");
  EXPECT_EQ(change.moveLock, 1);
  EXPECT_EQ(change.calmness, 2);

  auto move = play::decode("opponentMoveCard",
                           {{"card", {{"uid", "c1"}}}, {"fromZone", "heroHand"}, {"toZone", "heroPlay"}});
  ASSERT_TRUE(move);
  const auto& moved = std::get<play::OpponentMoveCard>(*move);
  EXPECT_EQ(moved.card["uid"], "c1");
  EXPECT_EQ(moved.turnInfo.turn, 0) << "a move without turn information carries no turn";
  EXPECT_EQ(moved.turnInfo.phase, "");

  // One bad side does not spoil the other: the hero's values are read although the opponent is a
  // text and not an object. The 1 of forbidCollectorDeck becomes true.
  auto stats = play::decode("updateStats",
                            {{"hero", {{"scaleHp", 20}, {"forbidCollectorDeck", 1}}}, {"opponent", "bad"}});
  ASSERT_TRUE(stats);
  const auto& update = std::get<play::UpdateStats>(*stats);
  EXPECT_EQ(update.hero.scaleHp, 20);
  EXPECT_TRUE(update.hero.forbidCollectorDeck);
  EXPECT_EQ(update.opponent.scaleHp, 0) << "a malformed side reads as zeros";

  auto quests = play::decode("completeQuest", {{"quests", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}}}});
  ASSERT_TRUE(quests);
  EXPECT_EQ(std::get<play::CompleteQuest>(*quests).quests.size(), 3u);
  // Two ways to get no message: a name that decode() does not know, even with a proper object as
  // payload, and a null payload for doneInitialLoading.
  EXPECT_FALSE(play::decode("noSuchPush", Json::object()));
  EXPECT_FALSE(play::decode("doneInitialLoading", Json()));
}

}  // namespace
}  // namespace qv
