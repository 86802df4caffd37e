#pragma once

namespace qv {

// Registers the game logic's managers with the application object: the battle manager, the
// pre-battle loader, the quick-game and tournament finders and the tip queue.
class GameRegistration {
 public:
  static void install();
};

}  // namespace qv
