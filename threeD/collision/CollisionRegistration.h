#pragma once

namespace qv {

// Registers the combo effect classes by name and opens the collision display on the battle
// manager's collision, answering the server when it has closed.
class CollisionRegistration {
 public:
  static void install();
};

}  // namespace qv
