#pragma once

#include <memory>

#include "game/starter/AIGameStarter.h"

namespace qv {

// Starts the scripted tutorial battle: the tutorial finder made current, then the tutorial's
// objective installed (a new finder drops the objective, so it comes second), then the request.
class TutorialGameStarter : public AIGameStarter {
 public:
  // Set when a tutorial was started since the last sign-in.
  static inline bool tutorialStarted = false;

  static std::shared_ptr<TutorialGameStarter> create();
  void start();

 private:
  TutorialGameStarter() = default;
};

}  // namespace qv
