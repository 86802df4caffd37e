#pragma once

#include <functional>
#include <string>

namespace qv {

// Registers the combo effect classes by name and opens the collision display on the battle
// manager's collision, answering the server when it has closed.
class CollisionRegistration {
 public:
  static void install();
  // The display's tip request: queues a tutorial tip with a continue button and calls closed once
  // it has left the tip queue; false when the queue did not take it.
  static bool queueTip(const std::string& code, const std::string& image,
                       const std::function<void()>& closed);
};

}  // namespace qv
