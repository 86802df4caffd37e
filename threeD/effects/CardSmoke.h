#pragma once

#include "threeD/effects/ParticleCardEffect.h"

namespace qv {

// Faint white smoke rising from the card's bottom edge and spreading, cut to the card face.
class CardSmoke final : public ParticleCardEffect {
 public:
  static constexpr std::size_t kBaseCount = 120;
  CardSmoke(std::string className, Config config);

 private:
  void placeOnTarget(Emitter& emitter) override;
};

}  // namespace qv
