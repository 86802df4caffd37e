#pragma once

#include <memory>

#include "hud/result/BattleEndWindow.h"

namespace qv {

// The result window with the choice of reward: gold or experience, saved once; the score change
// and the favour text under the statistics. Frame 1 of its skin offers the choice, frame 2 (no
// reward offered) only OK, which takes none.
class VictoryWindow : public BattleEndWindow {
 public:
  static constexpr const char* kClassName = "VictoryWindow";
  static constexpr const char* kSkin = "VictoryWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading",          "statsRegion", "rewardText", "chooseGold",
                                           "chooseExperience", "orLabel",     "score",      "favour"};
  // With nothing to choose the skin's second frame offers only the OK button.
  static constexpr int kNoChoiceFrame = 2;
  static constexpr const char* kNoChoiceParts[] = {"heading", "statsRegion", "score", "favour", "okButton"};
  static constexpr const char* kGold = "receiveGold";
  static constexpr const char* kExperience = "receiveExp";

  static std::shared_ptr<VictoryWindow> create(const ResultWindowConfig& config);

  // "+12", "0", "-8", or empty without a score.
  static std::string scoreLabel(const Json& score);
  void chooseGold();
  void chooseExperience();

 protected:
  VictoryWindow() = default;
  // Fills what the battle manager left empty with the class's own skin, heading and track.
  static Config presets(Config config, const char* skin, const char* headerKey, const char* battleSound);
  void init() override;

 private:
  void queueTips();
};

}  // namespace qv
