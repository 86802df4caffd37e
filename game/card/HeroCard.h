#pragma once

#include "game/card/Card.h"

namespace qv {

// The special card of each side's hero. Only its type differs: the table returns a collected hero
// card to its own zone face down instead of the played pile.
class HeroCard : public Card {
 public:
  using Card::Card;
};

}  // namespace qv
