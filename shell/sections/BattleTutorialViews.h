#pragma once

namespace qv {

// Fills the hooks through which the tutorial battle's script reaches the battle screen: the open
// card close-ups and their close marks, the bottom bar's proceed button and the bars' tour tips
// of the battle section on screen.
class BattleTutorialViews {
 public:
  static void install();
};

}  // namespace qv
