#pragma once

namespace qv {

// The script actions that play a battle on the running client's table as a player would: deck taps
// to draw, swipes of the cards the table leaves undimmed into the zone of the phase, and a tap on
// the proceed button to end each phase.
//   battle-turn          plays the player's phases until the turn number moves on or the battle ends
//   battle-to-collision  plays until the collision display shows (or the battle ends)
//   battle-to-end        plays every phase until the battle ends
//   battle-resumed       makes no move: waits until the battle's pause has ended (or the battle)
class BattleScriptActions {
 public:
  static void define();
};

}  // namespace qv
