#pragma once

namespace qv {

// Starts the scripted tutorial battle; the flag says whether one was started since sign-in.
class TutorialGameStarter {
 public:
  static inline bool tutorialStarted = false;
};

}  // namespace qv
