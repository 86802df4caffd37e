#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/particles/Particle.h"

namespace qv {

// A region that positions and velocities are drawn from.
class Zone {
 public:
  virtual ~Zone() = default;
  virtual Point sample(const ParticleRandom& random) const = 0;
};
using ZonePtr = std::shared_ptr<const Zone>;

class PointZone final : public Zone {
 public:
  explicit PointZone(Point point) : point_(point) {}
  Point sample(const ParticleRandom&) const override { return point_; }

 private:
  Point point_;
};

// Anywhere on the segment from start to end.
class LineZone final : public Zone {
 public:
  LineZone(Point start, Point end) : start_(start), end_(end) {}
  Point sample(const ParticleRandom& random) const override;

 private:
  Point start_, end_;
};

// A ring sector around a centre: a radius between inner and outer, an angle between the two
// (radians, clockwise from the rightward axis with y pointing down). As a velocity zone the
// radius is the speed and the angle the direction.
class DiscSectorZone final : public Zone {
 public:
  DiscSectorZone(Point centre, double innerRadius, double outerRadius, double minAngle, double maxAngle)
      : centre_(centre), inner_(innerRadius), outer_(outerRadius), minAngle_(minAngle), maxAngle_(maxAngle) {}
  Point sample(const ParticleRandom& random) const override;

 private:
  Point centre_;
  double inner_, outer_, minAngle_, maxAngle_;
};

}  // namespace qv
