#pragma once

#include <cstdint>

#include "threeD/effects/ParticleCardEffect.h"

namespace qv {

// Fumes rising from the card's bottom edge in the "color" option's colour, cut to the card face.
class CardFume final : public ParticleCardEffect {
 public:
  static constexpr std::size_t kBaseCount = 150;
  CardFume(std::string className, Config config);

  // The "color" option: decimal or "0x" hexadecimal text, or a number; white when absent and 0,
  // fully transparent, when it is not a number.
  std::uint32_t color() const;

 private:
  void placeOnTarget(Emitter& emitter) override;
};

}  // namespace qv
