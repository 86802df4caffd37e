/*
 * Turns random numbers into points: one draw places a point along a line, and two, radius first
 * and then angle, place one in a ring sector.
 */
#include "platform/particles/Zone.h"

#include <cmath>

namespace qv {

Point LineZone::sample(const ParticleRandom& random) const {
  const double t = random();
  return {start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t};
}

Point DiscSectorZone::sample(const ParticleRandom& random) const {
  // Uniform over the area, not crowded at the centre.
  const double inner2 = inner_ * inner_, outer2 = outer_ * outer_;
  // With radii 0 and 10, a draw of 0.25 gives radius 5: a quarter of the area lies within half the
  // radius.
  const double radius = std::sqrt(inner2 + (outer2 - inner2) * random());
  const double angle = minAngle_ + (maxAngle_ - minAngle_) * random();
  return {centre_.x + radius * std::cos(angle), centre_.y + radius * std::sin(angle)};
}

}  // namespace qv
