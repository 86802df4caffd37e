#include "platform/particles/ParticleBitmapRenderer.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// One particle of the colour at the point, living for the given time.
std::shared_ptr<Emitter> oneParticle(Point at, std::uint32_t argb, double lifetime) {
  auto emitter = std::make_shared<Emitter>(Counter::spread(1, 0.001), [] { return 0.5; });
  emitter->addInitializer(std::make_shared<Lifetime>(lifetime, lifetime));
  emitter->addInitializer(std::make_shared<Position>(std::make_shared<PointZone>(at)));
  emitter->addInitializer(std::make_shared<InitialColor>(argb));
  emitter->start();
  emitter->step(0.001);
  return emitter;
}

TEST(ParticleBitmapRenderer, BlendModesPaintOverOrAddToWhatIsBelow) {
  struct Case {
    ParticleBlend blend;
    std::uint32_t particle;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {ParticleBlend::Alpha, 0xFF404040, 0xFF404040},
      {ParticleBlend::Additive, 0xFF404040, 0xFF808080},
      {ParticleBlend::Alpha, 0x00FFFFFF, 0xFF404040},  // a transparent particle shows nothing
  };
  for (const Case& c : cases) {
    auto renderer =
        ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4, true, 0xFFFFFFFF), c.blend);
    renderer->addEmitter(oneParticle({4, 4}, c.particle, 10));
    auto canvas = BitmapData::create(8, 8, false, 0xFF404040);
    canvas->draw(*renderer);
    EXPECT_EQ(canvas->getPixel32(4, 4), c.expected) << int(c.blend);
    EXPECT_EQ(canvas->getPixel32(0, 0), 0xFF404040u) << "outside the particle";
  }
}

TEST(ParticleBitmapRenderer, ParticlesAreCutToTheCanvas) {
  auto renderer = ParticleBitmapRenderer::create({0, 0, 4, 8}, BitmapData::create(4, 4, true, 0xFFFFFFFF));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFF0000, 10));
  auto canvas = BitmapData::create(8, 8, false, 0xFF000000);
  canvas->draw(*renderer);
  EXPECT_EQ(canvas->getPixel32(3, 4), 0xFFFF0000u);
  EXPECT_EQ(canvas->getPixel32(5, 4), 0xFF000000u);
}

class ParticleBitmapRendererOnClock : public test::VirtualLoopTest {
 protected:
  ParticleBitmapRendererOnClock() { ParticleClock::resetForTesting(); }
  ~ParticleBitmapRendererOnClock() override { ParticleClock::resetForTesting(); }
};

TEST_F(ParticleBitmapRendererOnClock, AFinishedEffectRemovesItselfOnce) {
  auto layer = Sprite::create();
  auto renderer = ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFFFFFF, 0.5));
  renderer->setRemoveWhenDone(true);
  int done = 0;
  renderer->setOnDone([&] { ++done; });
  layer->addChild(renderer);
  renderer->run();
  loop().advance(400ms);
  EXPECT_EQ(renderer->parent(), layer);
  EXPECT_EQ(renderer->emitters().front()->particles().size(), 1u);
  loop().advance(200ms);
  EXPECT_EQ(renderer->parent(), nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ParticleClock::main().clientCount(), 0u);
  loop().advance(1s);
  EXPECT_EQ(done, 1);
}

TEST_F(ParticleBitmapRendererOnClock, AnEffectThatStaysIsSteppedUntilItIsDropped) {
  auto renderer = ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFFFFFF, 0.5));
  renderer->run();
  loop().advance(1s);
  EXPECT_TRUE(renderer->done());
  EXPECT_EQ(ParticleClock::main().clientCount(), 1u);
  renderer.reset();
  loop().advance(100ms);
  EXPECT_EQ(ParticleClock::main().clientCount(), 0u);
}

}  // namespace
}  // namespace qv
