#pragma once

namespace qv {

// The script action that plays the tutorial battle's lessons on the running client's table as a
// new player does, by following what the screen shows: a tap where the click pointer points, a
// swipe of the card the swipe pointer presses on into the zone of the phase, the continue button
// of a tip that waits for it, a tap on the close-up to close it, and the proceed button once it
// blinks (or, in a phase that asks for nothing, once nothing more is shown).
//   tutorial-turn                follows the lessons until the turn number moves on or the battle ends
//   tutorial-turn-skipping-tips  the same, putting every tip away by its close mark once it shows
class TutorialScriptActions {
 public:
  static void define();
};

}  // namespace qv
