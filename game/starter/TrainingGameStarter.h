#pragma once

#include <memory>
#include <string>

#include "game/starter/AIGameStarter.h"
#include "platform/value/Json.h"

namespace qv {

class ComboField;

// Starts a training battle: the opponent's character and the difficulty are chosen in a dialog
// (the last choice is stored and preset), with a button to the collector deck chooser. The two
// option lists are loaded once per run; a failed load leaves its list empty and is tried again
// at the next start.
class TrainingGameStarter : public AIGameStarter {
 public:
  static constexpr const char* kCharacterKey = "characterId";
  static constexpr const char* kDifficultyKey = "difficulty";
  static constexpr const char* kRandomText = "play_page_ai_dfficulty_levels_random";

  struct Config {
    std::string returnToPageName;  // none: the finder's own
  };

  static std::shared_ptr<TrainingGameStarter> create(Config config = {});
  void start();

  // The options of the two choices, each led by the random choice; null until loaded.
  static const Json& characters();
  static const Json& difficulties();
  static void resetForTesting();

  const std::shared_ptr<ComboField>& characterCombo() const { return characterCombo_; }
  const std::shared_ptr<ComboField>& difficultyCombo() const { return difficultyCombo_; }

 private:
  explicit TrainingGameStarter(Config config) : config_(std::move(config)) {}
  void showDialog();
  void startTraining();

  Config config_;
  int pendingLists_ = 0;
  std::shared_ptr<ComboField> characterCombo_;
  std::shared_ptr<ComboField> difficultyCombo_;
  std::shared_ptr<TrainingGameStarter> self_;
};

}  // namespace qv
