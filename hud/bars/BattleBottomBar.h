#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/visual/Widget.h"

namespace qv {

class Button;
class GameManager;

// The battle's bottom bar with the tray of the hero's hand and the battle's controls: proceed (ends
// the local phase when the objective allows it), pause (only in battles with a phase clock, not in
// the tutorial) and surrender (after a question). It follows the battle manager's events; the log,
// chat and hint buttons join it with the battle HUD, and its tips come from the tutorial.
class BattleBottomBar : public Widget {
 public:
  static constexpr const char* kSkin = "BattleBottomBar";
  static constexpr double kSkinWidth = 1024;
  static constexpr const char* kSurrenderQuestion = "battle_bottom_bar_surrender_confirm";

  static std::shared_ptr<BattleBottomBar> create();
  void showTips() {}

  const std::shared_ptr<Button>& proceedButton() const { return proceed_; }
  const std::shared_ptr<Button>& pauseButton() const { return pause_; }
  const std::shared_ptr<Button>& surrenderButton() const { return surrender_; }

 protected:
  BattleBottomBar() = default;
  void built() override;
  void teardown() override;

 private:
  void buildControls();
  void follow(const std::shared_ptr<GameManager>& manager);
  void refresh(bool paused = false);

  std::shared_ptr<Button> proceed_;
  std::shared_ptr<Button> pause_;
  std::shared_ptr<Button> surrender_;
  std::vector<Subscription> listeners_;
  bool ended_ = false;
};

}  // namespace qv
