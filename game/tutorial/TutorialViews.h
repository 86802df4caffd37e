#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {

class DisplayObject;

// What the tutorial battle script reaches in the battle HUD: the open card close-ups, the bottom
// bar's proceed button as a tip target, the bars' tour tips and the close-ups' close marks. The
// HUD fills them at start-up; an empty hook does nothing (or answers none).
struct TutorialViews {
  std::function<int()> openCloseups;
  // The first open close-up's face parts by name ("energy_cost", "duration", "iconsHolder",
  // "card"), shown while the battle manager's tutorialCardTips is on.
  std::function<std::map<std::string, std::shared_ptr<DisplayObject>>()> closeupFaceParts;
  std::function<std::shared_ptr<DisplayObject>()> proceedButton;
  // The top bar's tour tips, then the bottom bar's.
  std::function<void()> showBarTips;
  std::function<void()> blinkCloseupCloseMarks;

  static TutorialViews& hooks();
};

}  // namespace qv
