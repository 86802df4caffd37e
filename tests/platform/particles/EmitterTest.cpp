/*
 * Steps emitters by hand and compares counts, ages and particle values with numbers worked out
 * beforehand. A counter decides how many particles are let out, initializers set up each newborn,
 * and actions change the living ones as they age. Initializers and actions are added before
 * start(), and a fixed random source makes every value predictable.
 */
#include "platform/particles/Emitter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// Gives the same value on each call; 0.5 picks the middle of a range.
ParticleRandom fixedRandom(double value) {
  return [value] { return value; };
}

void stepFor(Emitter& emitter, double seconds, double frame = 1.0 / 60) {
  // The last step is shortened to land on the asked time. The tolerance keeps rounding errors in
  // the sum from adding one more tiny step.
  for (double done = 0; done < seconds - 1e-9; done += frame) emitter.step(std::min(frame, seconds - done));
}

TEST(Emitter, CountersLetParticlesOutEvenlyAndThenStop) {
  struct Case {
    const char* name;
    Counter counter;
    double after;
    std::size_t emitted;
    bool emitting;
  };
  // The count is rate times time: 150 over 3 s gives 50 after 1 s, and 12 a second gives 30 after
  // 2.5 s. A spread stops at its total, while a steady rate goes on.
  const Case cases[] = {
      {"a third of the way", Counter::spread(150, 3), 1, 50, true},
      {"at the end of the span", Counter::spread(150, 3), 3, 150, false},
      {"long after the span", Counter::spread(150, 3), 10, 150, false},
      {"a count that does not divide", Counter::spread(37, 3), 3, 37, false},
      {"a steady rate", Counter::perSecond(12), 2.5, 30, true},
  };
  for (const Case& c : cases) {
    Emitter emitter(c.counter, fixedRandom(0.5));
    // A life of 100 s outlasts the longest case, so the living particles equal the emitted ones.
    emitter.addInitializer(std::make_shared<Lifetime>(100, 100));
    emitter.start();
    stepFor(emitter, c.after);
    EXPECT_EQ(emitter.emittedCount(), c.emitted) << c.name;
    EXPECT_EQ(emitter.particles().size(), c.emitted) << c.name;
    EXPECT_EQ(emitter.emitting(), c.emitting) << c.name;
  }
}

TEST(Emitter, ParticlesDieAtTheEndOfTheirLifetimeAndThenTheEmitterIsFinished) {
  Emitter emitter(Counter::spread(10, 0.5), fixedRandom(0.5));
  emitter.addInitializer(std::make_shared<Lifetime>(1, 2));  // 1.5 s with the fixed random
  EXPECT_FALSE(emitter.finished());                          // not started
  emitter.start();
  stepFor(emitter, 0.5);
  EXPECT_EQ(emitter.particles().size(), 10u);
  stepFor(emitter, 1.0);  // the first-born are 1.45 s old or more
  EXPECT_FALSE(emitter.particles().empty());
  EXPECT_FALSE(emitter.finished());
  // The clock is now at 2.1 s. The last particle came out by 0.5 s and lives 1.5 s, so it is gone
  // by 2.0 s.
  stepFor(emitter, 0.6);
  EXPECT_TRUE(emitter.particles().empty());
  EXPECT_TRUE(emitter.finished());
}

TEST(Emitter, StopAndKillEndItAtOnce) {
  Emitter emitter(Counter::perSecond(100), fixedRandom(0.5));
  emitter.addInitializer(std::make_shared<Lifetime>(5, 5));
  emitter.start();
  stepFor(emitter, 0.5);
  emitter.stop();
  stepFor(emitter, 0.5);
  // 100 a second for the first half second; the half second after stop() adds none.
  EXPECT_EQ(emitter.emittedCount(), 50u);
  // The particles live 5 s and would keep the emitter unfinished, so they have to be removed as
  // well.
  emitter.killAllParticles();
  EXPECT_TRUE(emitter.finished());
}

TEST(Emitter, ActionsFollowEnergyOverTheLifetime) {
  // One particle, 2 s of life, looked at half way: energy 0.5 on the linear ageing.
  Emitter emitter(Counter::spread(1, 0.001), fixedRandom(0.5));
  emitter.addInitializer(std::make_shared<Lifetime>(2, 2));
  emitter.addInitializer(std::make_shared<Position>(std::make_shared<PointZone>(Point{10, 100})));
  emitter.addInitializer(std::make_shared<Velocity>(std::make_shared<PointZone>(Point{0, -20})));
  // Accelerate comes before Move, so each step already moves with the new speed. The expected y
  // below depends on this order.
  emitter.addAction(std::make_shared<Accelerate>(0, 10));
  emitter.addAction(std::make_shared<Move>());
  emitter.addAction(std::make_shared<SizeOverLife>(1, 15, SizeOverLife::Applies::Image));
  emitter.addAction(std::make_shared<ColorOverLife>(0xFFFFDD11, 0x00CC0000));
  emitter.start();
  // A first tiny step lets the particle out, and the ten steps after it age it by exactly 1 s.
  emitter.step(0.001);
  ASSERT_EQ(emitter.particles().size(), 1u);
  for (int i = 0; i < 10; ++i) emitter.step(0.1);
  const Particle& particle = emitter.particles().front();
  EXPECT_NEAR(particle.energy, 0.5, 1e-9);
  // Half way from 1 to 15.
  EXPECT_NEAR(particle.imageScale, 8, 1e-9);
  // Each channel is the mean of both colours with halves rounded up: alpha 127.5 gives 80, red
  // 229.5 gives E6, green 110.5 gives 6F and blue 8.5 gives 09, all in hex.
  EXPECT_EQ(particle.color, 0x80E66F09u);
  EXPECT_NEAR(particle.velocityY, -10, 1e-9);
  // The fall adds 0.1 in the first step, 0.2 in the second and so on up to 1.0, together 5.5, so y
  // ends at 85.5.
  EXPECT_NEAR(particle.y, 100 - 20 + 0.5 * 10 * 1.1, 1e-6);  // stepped, so a little past the exact 85
  EXPECT_NEAR(particle.x, 10, 1e-9);
}

TEST(Emitter, SineAgeingDrainsEnergySlowlyAtFirst) {
  Emitter emitter(Counter::spread(1, 0.001), fixedRandom(0.5));
  emitter.addInitializer(std::make_shared<Lifetime>(2, 2));
  emitter.addAction(std::make_shared<SizeOverLife>(0.5, 1, SizeOverLife::Applies::Particle));
  emitter.setAgeing(Ease::sineIn);
  emitter.start();
  emitter.step(0.001);
  emitter.step(1);
  const Particle& particle = emitter.particles().front();
  // Half the life is over, so the energy is cos(45 degrees), about 0.707, where linear ageing
  // would leave 0.5.
  EXPECT_NEAR(particle.energy, 1 - (1 - std::cos(0.5 * M_PI / 2)), 1e-9);
  EXPECT_GT(particle.energy, 0.5);
  // The scale runs from 0.5 at full energy to 1 at none, which gives about 0.646 here.
  EXPECT_NEAR(particle.scale, 1 - 0.5 * particle.energy, 1e-9);
}

TEST(Zone, SectorsAndLinesStayInsideTheirBounds) {
  // Radii from 30 to 40 and angles from -90 to 60 degrees; the sampled point is read as a
  // velocity.
  const DiscSectorZone sector({0, 0}, 30, 40, -M_PI / 2, M_PI / 3);
  const LineZone line({0, 50}, {100, 50});
  for (double r : {0.0, 0.25, 0.5, 0.999}) {
    const Point velocity = sector.sample(fixedRandom(r));
    const double speed = std::hypot(velocity.x, velocity.y);
    EXPECT_GE(speed, 30 - 1e-9);
    EXPECT_LE(speed, 40 + 1e-9);
    const double angle = std::atan2(velocity.y, velocity.x);
    EXPECT_GE(angle, -M_PI / 2 - 1e-9);
    EXPECT_LE(angle, M_PI / 3 + 1e-9);
    const Point at = line.sample(fixedRandom(r));
    // The random value is the share of the way along the line, so 0.25 gives x = 25.
    EXPECT_NEAR(at.x, 100 * r, 1e-9);
    EXPECT_EQ(at.y, 50);
  }
}

}  // namespace
}  // namespace qv
