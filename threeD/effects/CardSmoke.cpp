/*
 * Configures a ParticleCardEffect with slow dots that grow as they rise from the target's bottom
 * edge, a start line added only at render time.
 */
#include "threeD/effects/CardSmoke.h"

#include "platform/particles/ParticleImage.h"

namespace qv {

CardSmoke::CardSmoke(std::string className, Config config)
    : ParticleCardEffect(std::move(className), std::move(config)) {
  const double s = scale();
  build(kBaseCount, effectRect(), ParticleImage::radialDot(7), ParticleBlend::Alpha);
  Emitter& smoke = *emitter();
  smoke.addInitializer(std::make_shared<Lifetime>(1, 3));
  smoke.addInitializer(std::make_shared<Velocity>(std::make_shared<PointZone>(Point{0, -150 * s})));
  smoke.addAction(std::make_shared<SizeOverLife>(1, 15, SizeOverLife::Applies::Image));
  // Opacity ends at 0.05, not 0, so a particle is still faintly there when its life of 1 to 3 s
  // runs out.
  smoke.addAction(std::make_shared<AlphaOverLife>(0.2, 0.05));
  smoke.addAction(std::make_shared<RandomDrift>(15, 15));
  smoke.addAction(std::make_shared<LinearDrag>(0.01));
  smoke.addAction(std::make_shared<Move>());
}

void CardSmoke::placeOnTarget(Emitter& emitter) {
  emitter.addInitializer(std::make_shared<Position>(bottomEdge()));
}

}  // namespace qv
