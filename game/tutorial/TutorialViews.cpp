/*
 * Hands out one hook table, built on the first call and shared by reference.
 */
#include "game/tutorial/TutorialViews.h"

namespace qv {

TutorialViews& TutorialViews::hooks() {
  static TutorialViews hooks;
  return hooks;
}

}  // namespace qv
