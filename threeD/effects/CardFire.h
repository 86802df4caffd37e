#pragma once

#include "threeD/effects/ParticleCardEffect.h"

namespace qv {

// Flames from near the card's lower right corner, yellow turning dark red as they die, free to
// rise over the card (they draw on the whole stage).
class CardFire final : public ParticleCardEffect {
 public:
  static constexpr std::size_t kBaseCount = 240;
  CardFire(std::string className, Config config);

 private:
  void placeOnTarget(Emitter& emitter) override;
};

}  // namespace qv
