#pragma once

namespace qv {

// Connects the battle HUD to the application: a section change closes every card close-up.
class HudRegistration {
 public:
  static void install();
};

}  // namespace qv
