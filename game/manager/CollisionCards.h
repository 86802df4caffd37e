#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.h"

namespace qv {

class Card;

// One card of a collision with where it stood on the table, projected to UI units (none when the
// table could not project it).
struct CollisionCard {
  std::shared_ptr<Card> card;
  std::optional<Point> from;
};

// Each side's cards of a collision in the order the table hands them over: the play zone's, then
// the wait zone's, then the buff zone's.
struct CollisionCards {
  std::vector<CollisionCard> hero;
  std::vector<CollisionCard> opponent;
  bool empty() const { return hero.empty() && opponent.empty(); }
};

}  // namespace qv
