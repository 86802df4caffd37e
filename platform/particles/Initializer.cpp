/*
 * Each initializer writes only its own fields of the particle, from the random source or from a
 * zone, so several can be run on one particle in turn.
 */
#include "platform/particles/Initializer.h"

#include <algorithm>

namespace qv {

void Lifetime::initialize(Particle& particle, const ParticleRandom& random) const {
  // Bounds of 0 and 0 still give a microsecond rather than a zero lifetime.
  particle.lifetime = std::max(min_ + (max_ - min_) * random(), 1e-6);
}

void Position::initialize(Particle& particle, const ParticleRandom& random) const {
  const Point at = zone_->sample(random);
  particle.x = at.x;
  particle.y = at.y;
}

void Velocity::initialize(Particle& particle, const ParticleRandom& random) const {
  const Point velocity = zone_->sample(random);
  particle.velocityX = velocity.x;
  particle.velocityY = velocity.y;
}

void ScaleRange::initialize(Particle& particle, const ParticleRandom& random) const {
  particle.scale = min_ + (max_ - min_) * random();
  // Scale 3 gives mass 9; imageScale plays no part.
  particle.mass = particle.scale * particle.scale;
}

}  // namespace qv
