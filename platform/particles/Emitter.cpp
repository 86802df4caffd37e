/*
 * Advances a set of particles by time steps. Once started, each step() ages the living ones, runs
 * the actions on them, removes the dead and then, while emitting, adds new ones, which therefore
 * first age in the next step. Calling start() again restarts the count without clearing living
 * particles.
 */
#include "platform/particles/Emitter.h"

#include <algorithm>
#include <random>

namespace qv {

namespace {
ParticleRandom defaultRandom() {
  // Shared, so copies of the returned function draw from one sequence.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
}  // namespace

Emitter::Emitter(Counter counter, ParticleRandom random)
    : counter_(counter), random_(random ? std::move(random) : defaultRandom()) {}

void Emitter::start() {
  started_ = true;
  emitting_ = true;
  elapsed_ = 0;
  emitted_ = 0;
}

void Emitter::step(double seconds) {
  if (!started_ || seconds <= 0) return;
  for (Particle& particle : particles_) {
    age(particle, seconds);
    if (particle.dead) continue;
    for (const ActionPtr& action : actions_) action->update(particle, seconds, random_);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.dead; });
  if (!emitting_) return;
  elapsed_ += seconds;
  const std::size_t due = counter_.emittedBy(elapsed_);
  // At 10 per second, totals of 2 at 0.25 s and 5 at 0.5 s emit 3 here.
  if (due > emitted_) emit(due - emitted_);
  if (counter_.exhaustedBy(elapsed_)) emitting_ = false;
}

void Emitter::emit(std::size_t count) {
  emitted_ += count;
  for (std::size_t i = 0; i < count; ++i) {
    Particle particle;
    for (const InitializerPtr& initializer : initializers_) initializer->initialize(particle, random_);
    particles_.push_back(particle);
  }
}

void Emitter::age(Particle& particle, double seconds) const {
  particle.age += seconds;
  // Checked before the division, so a lifetime of 0 never reaches it.
  if (particle.age >= particle.lifetime) {
    particle.dead = true;
    return;
  }
  particle.energy = 1 - ageing_(particle.age / particle.lifetime);
}

}  // namespace qv
