#pragma once

#include <cstdint>
#include <functional>

namespace qv {

// A uniform random number in [0, 1); injected so that tests can pin the randomness down.
using ParticleRandom = std::function<double()>;

// One particle, in the units of whatever draws it, per second. Energy runs from 1 at birth to 0
// at the end of the lifetime; the actions derive size, alpha and colour from it.
struct Particle {
  double x = 0, y = 0;
  double velocityX = 0, velocityY = 0;
  double rotation = 0;    // radians, clockwise with y pointing down
  double scale = 1;       // the whole particle (image, mass, collision radius)
  double imageScale = 1;  // the picture alone
  double mass = 1;
  double age = 0;
  double lifetime = 1;
  double energy = 1;
  std::uint32_t color = 0xFFFFFFFF;  // 0xAARRGGBB, unpremultiplied
  bool dead = false;

  double alpha() const { return static_cast<double>(color >> 24) / 255.0; }
  void setAlpha(double alpha);
};

}  // namespace qv
