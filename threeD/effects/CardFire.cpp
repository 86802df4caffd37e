/*
 * Sets up a stream of additive flame particles on the machinery of ParticleCardEffect. The
 * constructor draws one blob image, passes it to build() and then gives the emitter the
 * initialisers for a particle's start and the actions that change it over its life. The start
 * position is not among them: placeOnTarget() adds it when the base class renders, from where the
 * target stands then.
 */
#include "threeD/effects/CardFire.h"

#include <cairo.h>

#include <cmath>

#include "core/app/AppManager.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {
// A soft flame tongue, long along x: the blobs turn to their direction of motion.
BitmapDataPtr fireBlob() {
  constexpr int kWidth = 10, kHeight = 5;
  auto image = BitmapData::create(kWidth, kHeight, true, 0);
  if (!image) return nullptr;
  cairo_t* cr = cairo_create(image->writableSurface());
  cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
  // From here on the unit circle covers the whole image, so the round gradient and arc below come
  // out as a 10 by 5 ellipse.
  cairo_scale(cr, kWidth / 2.0, kHeight / 2.0);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 0.5, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gradient);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_destroy(cr);
  image->changed();
  return image;
}

// The drawing area in stage coordinates: the target's own stage, else the application's, else a
// fixed 1280 by 720 when neither exists.
Rect stageRect(const DisplayObject* target) {
  auto stage = target ? target->stage() : nullptr;
  if (!stage) stage = AppManager::stage();
  if (!stage) return {0, 0, 1280, 720};
  return {0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
}
}  // namespace

CardFire::CardFire(std::string className, Config config)
    : ParticleCardEffect(std::move(className), std::move(config)) {
  const double s = scale();
  // build() has to come first, because emitter() is null until it has run.
  build(kBaseCount, stageRect(target().get()), fireBlob(), ParticleBlend::Additive);
  Emitter& flames = *emitter();
  flames.addInitializer(std::make_shared<Lifetime>(1.2, 1.8));
  flames.addInitializer(
      std::make_shared<Velocity>(std::make_shared<DiscSectorZone>(Point{0, 0}, 30, 40, -M_PI / 2, M_PI / 3)));
  flames.addInitializer(std::make_shared<ScaleRange>(0.3, 3));
  flames.addAction(std::make_shared<SizeOverLife>(1.5, 4, SizeOverLife::Applies::Image));
  flames.addAction(std::make_shared<ColorOverLife>(0xFFFFDD11, 0x00CC0000));
  // Stage y grows downwards, so a negative value pulls the flames up, and harder on a larger card.
  flames.addAction(std::make_shared<Accelerate>(0, -300 * s));
  flames.addAction(std::make_shared<RandomDrift>(0, 50));
  flames.addAction(std::make_shared<LinearDrag>(1));
  flames.addAction(std::make_shared<Move>());
  flames.addAction(std::make_shared<RotateToDirection>());
}

void CardFire::placeOnTarget(Emitter& emitter) {
  const DisplayObject& face = *target();
  // At scale 1, a face at (100, 200) measuring 150 by 200 puts the source at (230, 380).
  const double inset = 20 * scale();
  emitter.addInitializer(std::make_shared<Position>(
      std::make_shared<PointZone>(Point{face.x() + face.width() - inset, face.y() + face.height() - inset})));
}

}  // namespace qv
