#pragma once

#include <optional>

namespace qv {

// The width the card close-ups may use on the battle table: the strip left of the random deck,
// whose left edge is projected onto the UI layer. Nothing while no table shows the deck.
class RandomDeckStrip {
 public:
  RandomDeckStrip() = delete;

  static constexpr double kGap = 8;  // between the last face and the deck

  static std::optional<double> width();
};

}  // namespace qv
