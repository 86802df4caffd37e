/*
 * Draws particles into bitmaps and onto a stage and checks the pixels, the area redrawn and the
 * end of an effect. The helper oneParticle() hands over an emitter whose particle is already born,
 * so a renderer can draw it at once. The drawing tests step nothing or step by hand, while the
 * clock tests call run() and let the virtual loop advance the shared ParticleClock.
 */
#include "platform/particles/ParticleBitmapRenderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/ScreenRenderer.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// One particle of the colour at the point, living for the given time.
std::shared_ptr<Emitter> oneParticle(Point at, std::uint32_t argb, double lifetime) {
  // One particle within a millisecond, so the single step below is enough to let it out.
  auto emitter = std::make_shared<Emitter>(Counter::spread(1, 0.001), [] { return 0.5; });
  emitter->addInitializer(std::make_shared<Lifetime>(lifetime, lifetime));
  emitter->addInitializer(std::make_shared<Position>(std::make_shared<PointZone>(at)));
  emitter->addInitializer(std::make_shared<InitialColor>(argb));
  emitter->start();
  // Initializers act at birth, so one added after this step does not reach the particle already
  // there.
  emitter->step(0.001);
  return emitter;
}

// Sets each newborn's size and turn.
class Pose final : public Initializer {
 public:
  Pose(double scale, double rotation) : scale_(scale), rotation_(rotation) {}
  void initialize(Particle& particle, const ParticleRandom&) const override {
    particle.scale = scale_;
    particle.rotation = rotation_;
  }

 private:
  double scale_, rotation_;
};

// A soft blob twice as long as it is high, like a flame's tongue.
BitmapDataPtr softBlob() {
  // Starts fully transparent; the gradient supplies all the light.
  auto image = BitmapData::create(10, 5, true, 0);
  cairo_t* cr = cairo_create(image->surface());
  cairo_translate(cr, 5, 2.5);
  // Scaling after moving the origin turns the gradient's unit circle into an ellipse around (5,
  // 2.5) that just touches the edges of the image.
  cairo_scale(cr, 5, 2.5);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, which goes away with the context.
  cairo_pattern_destroy(gradient);
  cairo_destroy(cr);
  // Cairo drew straight into the surface, so the bitmap has to be told that its pixels are
  // different.
  image->changed();
  return image;
}

TEST(ParticleBitmapRenderer, BlendModesPaintOverOrAddToWhatIsBelow) {
  struct Case {
    ParticleBlend blend;
    std::uint32_t particle;
    std::uint32_t expected;
  };
  // Additive sums the channels, 0x40 + 0x40 = 0x80, while an opaque particle in alpha mode
  // replaces what is below.
  const Case cases[] = {
      {ParticleBlend::Alpha, 0xFF404040, 0xFF404040},
      {ParticleBlend::Additive, 0xFF404040, 0xFF808080},
      {ParticleBlend::Alpha, 0x00FFFFFF, 0xFF404040},  // a transparent particle shows nothing
  };
  for (const Case& c : cases) {
    // The image is white, so the particle's colour comes through unchanged.
    auto renderer =
        ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4, true, 0xFFFFFFFF), c.blend);
    renderer->addEmitter(oneParticle({4, 4}, c.particle, 10));
    auto canvas = BitmapData::create(8, 8, false, 0xFF404040);
    canvas->draw(*renderer);
    // The 4 by 4 image is centred on the particle and covers 2 to 6 on both axes, so this pixel
    // lies inside and (0, 0) outside.
    EXPECT_EQ(canvas->getPixel32(4, 4), c.expected) << int(c.blend);
    EXPECT_EQ(canvas->getPixel32(0, 0), 0xFF404040u) << "outside the particle";
  }
}

TEST(ParticleBitmapRenderer, ParticlesAreCutToTheCanvas) {
  // The canvas is only 4 wide, half of the bitmap it is drawn to.
  auto renderer = ParticleBitmapRenderer::create({0, 0, 4, 8}, BitmapData::create(4, 4, true, 0xFFFFFFFF));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFF0000, 10));
  auto canvas = BitmapData::create(8, 8, false, 0xFF000000);
  canvas->draw(*renderer);
  EXPECT_EQ(canvas->getPixel32(3, 4), 0xFFFF0000u);
  // The particle would reach x = 6, but the canvas ends at 4 and the background stays.
  EXPECT_EQ(canvas->getPixel32(5, 4), 0xFF000000u);
}

// Upright on the screen each particle is a pre-drawn mask at a whole pixel; through any other
// transform it is painted filtered where it lies. The two must look the same.
TEST(ParticleBitmapRenderer, WholePixelMasksLookLikeParticlesPaintedWhereTheyLie) {
  struct Case {
    double scale, rotation, x, y;
  };
  // One upright particle on a whole pixel, then turned ones of several sizes on fractional
  // positions, where rounding to a pixel shows.
  const Case cases[] = {
      {1, 0, 20, 20}, {2.37, 0.4, 20.3, 19.6}, {5.1, 2.2, 24.5, 25.5}, {0.6, -1.1, 10.8, 30.2}};
  for (const Case& c : cases) {
    auto renderer = ParticleBitmapRenderer::create({0, 0, 48, 48}, softBlob(), ParticleBlend::Additive);
    auto emitter = oneParticle({c.x, c.y}, 0xFFFFFFFF, 10);
    // The particle from oneParticle() was born without a Pose. It is removed, and after adding the
    // Pose the emitter is started again to give birth to a new one.
    emitter->killAllParticles();
    emitter->addInitializer(std::make_shared<Pose>(c.scale, c.rotation));
    emitter->start();
    emitter->step(0.001);
    renderer->addEmitter(emitter);
    auto masked = BitmapData::create(48, 48, false, 0xFF000000);
    masked->draw(*renderer);
    auto painted = BitmapData::create(48, 48, false, 0xFF000000);
    // The stretch moves the lowest row by about 0.00005 pixels, which cannot be seen but is enough
    // to leave the upright path.
    painted->draw(*renderer, {.matrix = {1, 0, 0, 1 + 1e-6, 0, 0}});  // not upright: painted in place
    double maskedLight = 0, paintedLight = 0;
    int worst = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        // White light on black is grey, so the blue channel stands for all three.
        const int a = int(masked->getPixel32(x, y) & 0xFF), b = int(painted->getPixel32(x, y) & 0xFF);
        maskedLight += a;
        paintedLight += b;
        worst = std::max(worst, std::abs(a - b));
      }
    // Without this, two black pictures would pass as alike.
    EXPECT_GT(paintedLight, 0) << c.scale;
    // The total light may differ by 5 percent, which catches a wrong size or strength even where
    // no single pixel is far off.
    EXPECT_NEAR(maskedLight, paintedLight, paintedLight * 0.05) << c.scale;
    EXPECT_LT(worst, 72) << c.scale;  // half a pixel off on the smallest, a few levels on large ones
  }
}

// The canvas may be the whole screen: a frame redraws only around the living particles.
TEST(ParticleBitmapRenderer, AFrameRedrawsOnlyAroundTheParticles) {
  auto stage = Stage::create({.width = 400, .height = 300});
  auto renderer = ParticleBitmapRenderer::create({0, 0, 400, 300}, BitmapData::create(4, 4));
  auto emitter = oneParticle({100, 80}, 0xFFFFFFFF, 10);
  renderer->addEmitter(emitter);
  stage->addChild(renderer);
  auto screen = ScreenRenderer::create(stage);
  // The first frame has the whole stage to draw, so the frame after the next step is the one
  // measured.
  screen->renderFrame();
  const Rect bounds = renderer->contentBounds();
  EXPECT_TRUE(bounds.contains(100, 80));
  // The bounds follow the 4 by 4 particle and not the canvas of 400 by 300.
  EXPECT_LT(bounds.width, 10);
  EXPECT_LT(bounds.height, 10);
  renderer->stepParticles(0.016);
  screen->renderFrame();
  EXPECT_GT(screen->stats().pixels, 0);
  // The full screen would be 120000 pixels.
  EXPECT_LT(screen->stats().pixels, 200);
  emitter->killAllParticles();
  EXPECT_TRUE(renderer->contentBounds().isEmpty());
}

// The particle clock is shared by the whole process, so it is reset before and after each test to
// keep clients of one test out of the next.
class ParticleBitmapRendererOnClock : public test::VirtualLoopTest {
 protected:
  ParticleBitmapRendererOnClock() { ParticleClock::resetForTesting(); }
  ~ParticleBitmapRendererOnClock() override { ParticleClock::resetForTesting(); }
};

TEST_F(ParticleBitmapRendererOnClock, AFinishedEffectRemovesItselfOnce) {
  auto layer = Sprite::create();
  auto renderer = ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFFFFFF, 0.5));
  // Set before run(), together with the callback, so both are in place when the last particle
  // dies.
  renderer->setRemoveWhenDone(true);
  int done = 0;
  renderer->setOnDone([&] { ++done; });
  layer->addChild(renderer);
  renderer->run();
  loop().advance(400ms);
  // The particle lives 0.5 s, so at 400 ms it is still there and the renderer still on its layer.
  EXPECT_EQ(renderer->parent(), layer);
  EXPECT_EQ(renderer->emitters().front()->particles().size(), 1u);
  loop().advance(200ms);
  // At 600 ms the particle is dead. The renderer has left its parent, called back once and left
  // the clock.
  EXPECT_EQ(renderer->parent(), nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ParticleClock::main().clientCount(), 0u);
  // Another second gives a second callback the chance to show up.
  loop().advance(1s);
  EXPECT_EQ(done, 1);
}

TEST_F(ParticleBitmapRendererOnClock, AnEffectThatStaysIsSteppedUntilItIsDropped) {
  auto renderer = ParticleBitmapRenderer::create({0, 0, 8, 8}, BitmapData::create(4, 4));
  renderer->addEmitter(oneParticle({4, 4}, 0xFFFFFFFF, 0.5));
  renderer->run();
  loop().advance(1s);
  EXPECT_TRUE(renderer->done());
  // Being done does not end the stepping: without setRemoveWhenDone() the renderer stays a client
  // of the clock.
  EXPECT_EQ(ParticleClock::main().clientCount(), 1u);
  // The clock must not keep the renderer alive. Once the test lets go of it, the client is gone
  // after the loop has run on.
  renderer.reset();
  loop().advance(100ms);
  EXPECT_EQ(ParticleClock::main().clientCount(), 0u);
}

}  // namespace
}  // namespace qv
