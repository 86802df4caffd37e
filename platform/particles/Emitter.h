#pragma once

#include <vector>

#include "platform/particles/Action.h"
#include "platform/particles/Counter.h"
#include "platform/particles/Initializer.h"
#include "platform/particles/Particle.h"
#include "platform/tween/Easing.h"

namespace qv {

// Lets particles out by its counter, sets each up with the initialisers, ages it over its lifetime
// (energy from 1 to 0 through the ageing easing) and runs the actions on it until it dies.
// It knows nothing of drawing: a renderer (2D now, a 3D placement later) reads its particles.
// Time moves only through step(), which the frame clock or a test calls.
class Emitter {
 public:
  explicit Emitter(Counter counter, ParticleRandom random = {});

  void addInitializer(InitializerPtr initializer) { initializers_.push_back(std::move(initializer)); }
  void addAction(ActionPtr action) { actions_.push_back(std::move(action)); }
  // The energy curve: energy = 1 - easing(age / lifetime).
  void setAgeing(Easing easing) { ageing_ = easing; }

  void start();
  // Lets no more particles out; the living ones go on.
  void stop() { emitting_ = false; }
  void killAllParticles() { particles_.clear(); }
  void step(double seconds);

  bool running() const { return started_; }
  bool emitting() const { return emitting_; }
  // Started, done emitting and every particle dead.
  bool finished() const { return started_ && !emitting_ && particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t emittedCount() const { return emitted_; }

 private:
  void emit(std::size_t count);
  void age(Particle& particle, double seconds) const;

  Counter counter_;
  ParticleRandom random_;
  std::vector<InitializerPtr> initializers_;
  std::vector<ActionPtr> actions_;
  Easing ageing_ = Ease::linear;
  std::vector<Particle> particles_;
  double elapsed_ = 0;
  std::size_t emitted_ = 0;
  bool started_ = false;
  bool emitting_ = false;
};

}  // namespace qv
