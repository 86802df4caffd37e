#pragma once

namespace qv {

// The two sides of a battle: the local player's hero and the opponent.
enum class Side { Hero, Opponent };

constexpr Side otherSide(Side side) {
  return side == Side::Hero ? Side::Opponent : Side::Hero;
}

}  // namespace qv
