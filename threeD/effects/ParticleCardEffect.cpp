/*
 * Runs the shared life of the particle effects. A subclass constructor calls build(), which makes
 * the emitter and renderer; render() then puts the renderer on stage, lets the subclass add its
 * start position and starts both. clean() stops and empties the display, and destroy() lets go of
 * the two objects.
 */
#include "threeD/effects/ParticleCardEffect.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"

namespace qv {

ParticleCardEffect::ParticleCardEffect(std::string className, Config config)
    : CardEffectBase(std::move(className), std::move(config)) {}

std::size_t ParticleCardEffect::particleCount(std::size_t baseCount) const {
  const double count = scale() * performanceMultiplier() * static_cast<double>(baseCount);
  // The small addition keeps rounding errors from costing a particle: a product of
  // 149.99999999999997 still gives 150. Zero or negative products give none.
  return count > 0 ? static_cast<std::size_t>(std::floor(count + 1e-9)) : 0;
}

void ParticleCardEffect::build(std::size_t baseCount, Rect canvas, BitmapDataPtr image, ParticleBlend blend) {
  emitter_ = std::make_shared<Emitter>(Counter::spread(particleCount(baseCount), kEmitSeconds));
  renderer_ = ParticleBitmapRenderer::create(canvas, std::move(image), blend);
  renderer_->addEmitter(emitter_);
}

ZonePtr ParticleCardEffect::bottomEdge() const {
  const DisplayObject& face = *target();
  const double bottom = face.y() + face.height();
  return std::make_shared<LineZone>(Point{face.x(), bottom}, Point{face.x() + face.width(), bottom});
}

void ParticleCardEffect::render() {
  // rendered_ is set only once a parent is found, so a call made too early can be repeated. After
  // that it blocks further calls, which would add the position initialiser a second time.
  if (rendered_ || destroyed() || !emitter_ || !target()) return;
  auto parent = target()->parent();
  if (!parent) return;
  rendered_ = true;
  renderer_->setName("cardEffect");
  parent->addChildAt(renderer_, parent->getChildIndex(*target()) + 1);
  // The position has to be in place before start(), or the first particles could be let out
  // without it.
  placeOnTarget(*emitter_);
  emitter_->start();
  renderer_->run();
}

void ParticleCardEffect::clean() {
  if (!emitter_) return;
  emitter_->stop();
  emitter_->killAllParticles();
  renderer_->removeFromParent();
}

void ParticleCardEffect::destroy() {
  // The renderer is told to drop the emitter while both pointers are still held.
  if (renderer_ && emitter_) renderer_->removeEmitter(emitter_.get());
  emitter_.reset();
  renderer_.reset();
  CardEffectBase::destroy();
}

}  // namespace qv
