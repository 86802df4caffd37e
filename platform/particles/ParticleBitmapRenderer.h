#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/ParticleClock.h"
#include "platform/particles/ParticleSpriteCache.h"

namespace qv {

enum class ParticleBlend {
  Alpha,     // painted over what is below
  Additive,  // added to what is below: glows, fire
};

// Shows the particles of its emitters in the 2D display list, each as the particle picture in its
// colour, cut to a canvas rectangle in the renderer's own units (the particles' units). It steps
// its emitters on the frame clock once run(); with removeWhenDone it takes itself off its parent
// when every emitter has finished.
class ParticleBitmapRenderer : public DisplayObject, public ParticleClock::Client {
 public:
  static std::shared_ptr<ParticleBitmapRenderer> create(Rect canvas, BitmapDataPtr image,
                                                        ParticleBlend blend = ParticleBlend::Alpha);

  void addEmitter(std::shared_ptr<Emitter> emitter);
  void removeEmitter(const Emitter* emitter);
  const std::vector<std::shared_ptr<Emitter>>& emitters() const { return emitters_; }
  const Rect& canvas() const { return canvas_; }
  void setCanvas(const Rect& canvas);
  ParticleBlend blend() const { return blend_; }

  void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }
  void setOnDone(std::function<void()> onDone) { onDone_ = std::move(onDone); }
  // Steps on the given clock's frames until done (or for as long as it lives).
  void run(ParticleClock& clock = ParticleClock::main());
  // Moves every emitter on; false once done.
  bool stepParticles(double seconds) override;
  bool done() const;

  // Where particles are drawn now: the canvas, cut to the pictures of the living particles, so a
  // frame redraws only around them.
  Rect contentBounds() const override;
  void paintContent(cairo_t* cr, const PaintOptions& options) const override;

 private:
  ParticleBitmapRenderer(Rect canvas, BitmapDataPtr image, ParticleBlend blend)
      : canvas_(canvas), image_(image), blend_(blend), sprites_(std::move(image)) {}

  // Without a turn or skew on the way to the screen: each particle a whole-pixel mask blit.
  void paintSprites(cairo_t* cr, const cairo_matrix_t& toDevice, const ColorTransform& transform) const;
  // Any other transform (and masks): each particle painted through its own transform.
  void paintTransformed(cairo_t* cr, const PaintOptions& options) const;
  // One particle on a context whose matrix is this object's device transform.
  void paintParticle(cairo_t* cr, const Particle& particle, std::uint32_t argb) const;

  Rect canvas_;
  BitmapDataPtr image_;
  ParticleBlend blend_;
  mutable ParticleSpriteCache sprites_;
  std::vector<std::shared_ptr<Emitter>> emitters_;
  bool removeWhenDone_ = false;
  bool finished_ = false;
  std::function<void()> onDone_;
};

}  // namespace qv
