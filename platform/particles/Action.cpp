/*
 * Changes particles step by step: some actions alter velocity or position in proportion to the
 * step's length, others derive size, alpha, colour or rotation afresh from the particle's current
 * state. The actions keep no state per particle, so one object can serve many. Their order
 * matters: Move after Accelerate uses the new velocity, before it the old one.
 */
#include "platform/particles/Action.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// From the birth value (energy 1) to the death value (energy 0).
double byEnergy(double birth, double death, double energy) {
  // A birth value of 2 and a death value of 0 give 0.5 at energy 0.25.
  return death + (birth - death) * energy;
}
}  // namespace

void Move::update(Particle& particle, double seconds, const ParticleRandom&) const {
  particle.x += particle.velocityX * seconds;
  particle.y += particle.velocityY * seconds;
}

void Accelerate::update(Particle& particle, double seconds, const ParticleRandom&) const {
  particle.velocityX += x_ * seconds;
  particle.velocityY += y_ * seconds;
}

void RandomDrift::update(Particle& particle, double seconds, const ParticleRandom& random) const {
  particle.velocityX += (random() * 2 - 1) * x_ * seconds;
  particle.velocityY += (random() * 2 - 1) * y_ * seconds;
}

void LinearDrag::update(Particle& particle, double seconds, const ParticleRandom&) const {
  // Drag 2, mass 1 and a 0.1 s step keep 0.8 of the velocity. The floor of 0 stops a long step
  // from reversing it, and the mass floor avoids division by zero.
  const double keep = std::max(0.0, 1 - drag_ * seconds / std::max(particle.mass, 1e-6));
  particle.velocityX *= keep;
  particle.velocityY *= keep;
}

void SizeOverLife::update(Particle& particle, double, const ParticleRandom&) const {
  const double size = byEnergy(birth_, death_, particle.energy);
  (applies_ == Applies::Particle ? particle.scale : particle.imageScale) = size;
}

void AlphaOverLife::update(Particle& particle, double, const ParticleRandom&) const {
  particle.setAlpha(byEnergy(birth_, death_, particle.energy));
}

void ColorOverLife::update(Particle& particle, double, const ParticleRandom&) const {
  std::uint32_t color = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double from = (birth_ >> shift) & 0xFF, to = (death_ >> shift) & 0xFF;
    const auto channel = static_cast<std::uint32_t>(std::lround(byEnergy(from, to, particle.energy)));
    color |= std::min<std::uint32_t>(channel, 255) << shift;
  }
  particle.color = color;
}

void RotateToDirection::update(Particle& particle, double, const ParticleRandom&) const {
  // At rest there is no direction, so the last rotation stays.
  if (particle.velocityX != 0 || particle.velocityY != 0)
    particle.rotation = std::atan2(particle.velocityY, particle.velocityX);
}

}  // namespace qv
