#pragma once

#include <cstdint>
#include <memory>

#include "platform/particles/Particle.h"
#include "platform/particles/Zone.h"

namespace qv {

// Sets a newborn particle up, once, before its first step.
class Initializer {
 public:
  virtual ~Initializer() = default;
  virtual void initialize(Particle& particle, const ParticleRandom& random) const = 0;
};
using InitializerPtr = std::shared_ptr<const Initializer>;

// A lifetime in seconds between the two bounds.
class Lifetime final : public Initializer {
 public:
  Lifetime(double minSeconds, double maxSeconds) : min_(minSeconds), max_(maxSeconds) {}
  void initialize(Particle& particle, const ParticleRandom& random) const override;

 private:
  double min_, max_;
};

class Position final : public Initializer {
 public:
  explicit Position(ZonePtr zone) : zone_(std::move(zone)) {}
  void initialize(Particle& particle, const ParticleRandom& random) const override;

 private:
  ZonePtr zone_;
};

// A velocity drawn from a zone of (x, y) velocities.
class Velocity final : public Initializer {
 public:
  explicit Velocity(ZonePtr zone) : zone_(std::move(zone)) {}
  void initialize(Particle& particle, const ParticleRandom& random) const override;

 private:
  ZonePtr zone_;
};

// A whole-particle scale between the two bounds; mass follows the area.
class ScaleRange final : public Initializer {
 public:
  ScaleRange(double minScale, double maxScale) : min_(minScale), max_(maxScale) {}
  void initialize(Particle& particle, const ParticleRandom& random) const override;

 private:
  double min_, max_;
};

class InitialColor final : public Initializer {
 public:
  explicit InitialColor(std::uint32_t argb) : argb_(argb) {}
  void initialize(Particle& particle, const ParticleRandom&) const override { particle.color = argb_; }

 private:
  std::uint32_t argb_;
};

}  // namespace qv
