#pragma once

#include <cstdint>
#include <memory>

#include "platform/particles/Particle.h"

namespace qv {

// Changes a living particle on every step, after it has aged; seconds is the step's length.
class Action {
 public:
  virtual ~Action() = default;
  virtual void update(Particle& particle, double seconds, const ParticleRandom& random) const = 0;
};
using ActionPtr = std::shared_ptr<const Action>;

class Move final : public Action {
 public:
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;
};

class Accelerate final : public Action {
 public:
  Accelerate(double x, double y) : x_(x), y_(y) {}
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;

 private:
  double x_, y_;
};

// Random pushes of up to the given acceleration on each axis.
class RandomDrift final : public Action {
 public:
  RandomDrift(double x, double y) : x_(x), y_(y) {}
  void update(Particle& particle, double seconds, const ParticleRandom& random) const override;

 private:
  double x_, y_;
};

// Slows the particle by a share of its speed per second, heavier particles less.
class LinearDrag final : public Action {
 public:
  explicit LinearDrag(double drag) : drag_(drag) {}
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;

 private:
  double drag_;
};

// A size that runs from one value at birth to another at death, on the whole particle or on its
// picture alone.
class SizeOverLife final : public Action {
 public:
  enum class Applies { Particle, Image };
  SizeOverLife(double atBirth, double atDeath, Applies applies)
      : birth_(atBirth), death_(atDeath), applies_(applies) {}
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;

 private:
  double birth_, death_;
  Applies applies_;
};

class AlphaOverLife final : public Action {
 public:
  AlphaOverLife(double atBirth, double atDeath) : birth_(atBirth), death_(atDeath) {}
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;

 private:
  double birth_, death_;
};

// Blends every channel, alpha included, from one 0xAARRGGBB colour to another.
class ColorOverLife final : public Action {
 public:
  ColorOverLife(std::uint32_t atBirth, std::uint32_t atDeath) : birth_(atBirth), death_(atDeath) {}
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;

 private:
  std::uint32_t birth_, death_;
};

// Turns the particle to its direction of motion.
class RotateToDirection final : public Action {
 public:
  void update(Particle& particle, double seconds, const ParticleRandom&) const override;
};

}  // namespace qv
