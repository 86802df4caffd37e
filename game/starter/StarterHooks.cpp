/*
 * Holds the one process-wide set of hooks, created empty on first use.
 */
#include "game/starter/StarterHooks.h"

namespace qv {

StarterHooks& StarterHooks::hooks() {
  static StarterHooks hooks;
  return hooks;
}

}  // namespace qv
