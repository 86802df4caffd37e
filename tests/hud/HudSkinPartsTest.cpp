/*
 * Checks that the names under which HUD classes look up parts exist in their skins, so that a
 * renamed part shows up here and not as an empty lookup in a running game. Each class contributes
 * its skin and its list of part names, and one shared walk tests them all. A second test feeds
 * that walk a wrong name to prove that it can fail.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "hud/badges/CardNumber.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/info/CardInfoWindow.h"
#include "hud/info/CardParamPanel.h"
#include "hud/result/BattleEndWindow.h"
#include "hud/result/BattleEndWithRewardWindow.h"
#include "hud/result/DefeatWindow.h"
#include "hud/result/LevelUp.h"
#include "hud/result/NewAchievement.h"
#include "hud/result/QuestCompleteWindow.h"
#include "hud/result/RewardWindow.h"
#include "hud/result/VictoryWindow.h"
#include "hud/turn/TurnMessage.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinPartsWalk.h"

namespace qv {
namespace {

using HudSkinPartsTest = test::UiTest;
using test::skinned;

TEST_F(HudSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  // skinned<T>() takes the skin and parts from the class itself. The entries written out name a
  // frame as well, because those parts are looked up on one particular frame: the rage and
  // calmness looks of the banner, and the result windows without a choice.
  const test::Skinned classes[] = {
      skinned<CardNumber>(),
      skinned<BattleBottomBar>(),
      skinned<BattleTopBar>(),
      skinned<TurnMessage>(),
      skinned<BattleEndWindow>(),
      skinned<BattleEndWithRewardWindow>(),
      skinned<VictoryWindow>(),
      skinned<DefeatWindow>(),
      skinned<QuestCompleteWindow>(),
      skinned<LevelUp>(),
      skinned<RewardWindow>(),
      skinned<NewAchievement>(),
      skinned<CardParamPanel>(),
      skinned<CardInfoWindow>(),
      {TurnMessage::kSkin, TurnMessage::kRageParts, TurnMessage::kRageFrame},
      {TurnMessage::kSkin, TurnMessage::kCalmnessParts, TurnMessage::kCalmnessFrame},
      {VictoryWindow::kSkin, VictoryWindow::kNoChoiceParts, VictoryWindow::kNoChoiceFrame},
      {DefeatWindow::kSkin, DefeatWindow::kNoChoiceParts, DefeatWindow::kNoChoiceFrame},
  };
  test::expectEveryPartInItsSkin(classes);
}

TEST_F(HudSkinPartsTest, APartTheSkinLacksFailsWithItsName) {
  // The second name is misspelt on purpose, and "pause" is a real part. gtest's macro accepts
  // exactly one non-fatal failure, so the walk must report the wrong name and nothing else.
  static constexpr const char* kRenamed[] = {"pause", "proceedHolder.proceeed"};
  const test::Skinned classes[] = {{BattleBottomBar::kSkin, kRenamed}};
  EXPECT_NONFATAL_FAILURE(test::expectEveryPartInItsSkin(classes), "proceedHolder.proceeed");
}

}  // namespace
}  // namespace qv
