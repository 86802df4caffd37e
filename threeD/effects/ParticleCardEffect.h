#pragma once

#include <memory>

#include "platform/particles/Emitter.h"
#include "platform/particles/ParticleBitmapRenderer.h"
#include "threeD/effects/CardEffectBase.h"

namespace qv {

// An effect of particles over a card face: one emitter, which lets its particles out over the
// first 3 s, and one renderer on the target's parent, just above the target. It stays, drawing
// nothing once its particles are dead, until its owner disposes it.
class ParticleCardEffect : public CardEffectBase {
 public:
  static constexpr double kEmitSeconds = 3;

  void render() override;

  const std::shared_ptr<Emitter>& emitter() const { return emitter_; }
  const std::shared_ptr<ParticleBitmapRenderer>& renderer() const { return renderer_; }
  // Particles the emitter lets out in all: the base count for this device and scale.
  std::size_t particleCount(std::size_t baseCount) const;

 protected:
  ParticleCardEffect(std::string className, Config config);
  // Made in the subclass's constructor, when target and scale are known.
  void build(std::size_t baseCount, Rect canvas, BitmapDataPtr image, ParticleBlend blend);
  // The initialisers that depend on where the target stands, added when the effect starts.
  virtual void placeOnTarget(Emitter& emitter) = 0;
  // The target's bottom edge, from its lower left to its lower right corner.
  ZonePtr bottomEdge() const;
  void clean() override;
  void destroy() override;

 private:
  std::shared_ptr<Emitter> emitter_;
  std::shared_ptr<ParticleBitmapRenderer> renderer_;
  bool rendered_ = false;
};

}  // namespace qv
