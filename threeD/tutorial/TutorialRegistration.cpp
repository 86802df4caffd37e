/*
 * Puts a factory into the starter hooks that makes a new TutorialObjective for each call.
 */
#include "threeD/tutorial/TutorialRegistration.h"

#include "game/starter/StarterHooks.h"
#include "threeD/tutorial/TutorialObjective.h"

namespace qv {

void TutorialRegistration::install() {
  StarterHooks::hooks().tutorialObjective = [] { return std::make_shared<TutorialObjective>(); };
}

}  // namespace qv
