#pragma once

#include <memory>

#include "hud/result/BattleEndWindow.h"

namespace qv {

// The result window with a fixed reward (`defaultGold` and `defaultExp`): OK saves it with no
// choice. Its skin's frames: 1 gold and experience, 2 gold only, 3 experience only, 4 neither.
class BattleEndWithRewardWindow : public BattleEndWindow {
 public:
  static constexpr const char* kClassName = "BattleEndWithRewardWindow";
  static constexpr const char* kSkin = "BattleEndWithRewardWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading",          "okButton",       "statsRegion",
                                           "gold.receiveGold", "exp.receiveExp", "orLabel"};

  static std::shared_ptr<BattleEndWithRewardWindow> create(const ResultWindowConfig& config);
  // The skin frame for the fixed reward.
  static int rewardFrame(int gold, int experience);

  void onSaveReward();

 protected:
  BattleEndWithRewardWindow() = default;
  void init() override;
};

}  // namespace qv
