/*
 * Draws the particles of a set of emitters by using one picture as an alpha mask for each
 * particle's colour, and steps those emitters from a clock. A step moves the emitters and
 * invalidates the content; painting then reads the particles as they stand. An upright, evenly
 * scaled context blits cached masks at whole device pixels, with a full paint for a sprite the
 * cache can't give; other contexts and mask painting use the full paint throughout. Stepping ends
 * once finished_ is set, which takes removeWhenDone_ and at least one emitter, with none still
 * running.
 */
#include "platform/particles/ParticleBitmapRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
void setSourceColor(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}
}  // namespace

std::shared_ptr<ParticleBitmapRenderer> ParticleBitmapRenderer::create(Rect canvas, BitmapDataPtr image,
                                                                       ParticleBlend blend) {
  return std::shared_ptr<ParticleBitmapRenderer>(new ParticleBitmapRenderer(canvas, std::move(image), blend));
}

void ParticleBitmapRenderer::addEmitter(std::shared_ptr<Emitter> emitter) {
  if (!emitter) return;
  emitters_.push_back(std::move(emitter));
  // A clock drops a finished renderer, so one that gets a new emitter after that needs run() again
  // to move.
  finished_ = false;
  invalidateContent();
}

void ParticleBitmapRenderer::removeEmitter(const Emitter* emitter) {
  std::erase_if(emitters_, [emitter](const auto& held) { return held.get() == emitter; });
  invalidateContent();
}

void ParticleBitmapRenderer::setCanvas(const Rect& canvas) {
  canvas_ = canvas;
  invalidate(Dirty::kSelf);
}

void ParticleBitmapRenderer::run(ParticleClock& clock) {
  // Needs a shared owner, which create() provides. The cast returns to this class, from which the
  // pointer converts to a clock client.
  clock.add(std::static_pointer_cast<ParticleBitmapRenderer>(shared_from_this()));
}

bool ParticleBitmapRenderer::done() const {
  // all_of is true for an empty list, so without the first test a renderer still waiting for its
  // first emitter would count as done.
  return !emitters_.empty() && std::all_of(emitters_.begin(), emitters_.end(),
                                           [](const auto& emitter) { return emitter->finished(); });
}

bool ParticleBitmapRenderer::stepParticles(double seconds) {
  if (finished_) return false;
  for (const auto& emitter : emitters_) emitter->step(seconds);
  invalidateContent();
  // Without removeWhenDone_ the renderer stays on the clock even when its emitters have finished.
  if (!removeWhenDone_ || !done()) return true;
  // Set before the callback runs, so that an emitter added from there can clear it again.
  finished_ = true;
  // Keep this alive through the callback: removal may drop the last owner.
  auto self = shared_from_this();
  removeFromParent();
  // The member is emptied before the call, so the callback runs once and may itself set a new one.
  if (onDone_) std::exchange(onDone_, {})();
  return false;
}

Rect ParticleBitmapRenderer::contentBounds() const {
  if (!image_ || canvas_.isEmpty()) return {};
  // Half the picture's diagonal: the reach of a particle however it is turned.
  const double reach = std::hypot(image_->width(), image_->height()) / 2 + 1;
  // Inverted infinities mean nothing visible was found: they fail the left < right test below and
  // give an empty rectangle.
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const auto& emitter : emitters_)
    for (const Particle& particle : emitter->particles()) {
      const double size = particle.scale * particle.imageScale;
      // Written as a negation so that a NaN size is skipped as well as zero and negative ones.
      if (!(size > 0) || (particle.color >> 24) == 0) continue;
      const double extent = reach * size;
      left = std::min(left, particle.x - extent);
      top = std::min(top, particle.y - extent);
      right = std::max(right, particle.x + extent);
      bottom = std::max(bottom, particle.y + extent);
    }
  if (!(left < right) || !(top < bottom)) return {};
  return Rect{left, top, right - left, bottom - top}.intersection(canvas_);
}

void ParticleBitmapRenderer::paintContent(cairo_t* cr, const PaintOptions& options) const {
  if (!image_ || !image_->surface() || canvas_.isEmpty()) return;
  cairo_matrix_t toDevice;
  cairo_get_matrix(cr, &toDevice);
  // Only a move and an equal, positive scale on both axes qualify; a flip, turn or skew would need
  // a differently shaped mask from the cached ones.
  const bool upright = toDevice.xy == 0 && toDevice.yx == 0 && toDevice.xx > 0 &&
                       std::abs(toDevice.xx - toDevice.yy) <= 1e-9 * toDevice.xx;
  if (upright && !options.asMask)
    paintSprites(cr, toDevice, options.colorTransform);
  else
    paintTransformed(cr, options);
}

void ParticleBitmapRenderer::paintSprites(cairo_t* cr, const cairo_matrix_t& toDevice,
                                          const ColorTransform& transform) const {
  const double scale = toDevice.xx;
  cairo_save(cr);
  // From here on coordinates are device pixels, so positions and sizes are multiplied by scale by
  // hand.
  cairo_identity_matrix(cr);
  // The canvas in whole device pixels keeps every blit on the compositor's fast paths.
  const double left = std::round(toDevice.x0 + canvas_.x * scale),
               top = std::round(toDevice.y0 + canvas_.y * scale);
  // The width is the difference of two rounded edges, not a rounded width. With x0 = 10.3, scale
  // 1.5 and a canvas from 0 to 100, the edges are 10 and 160, so the width is 150.
  cairo_rectangle(cr, left, top, std::round(toDevice.x0 + canvas_.right() * scale) - left,
                  std::round(toDevice.y0 + canvas_.bottom() * scale) - top);
  cairo_clip(cr);
  cairo_set_operator(cr, blend_ == ParticleBlend::Additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  for (const auto& emitter : emitters_) {
    for (const Particle& particle : emitter->particles()) {
      const std::uint32_t argb = transform.apply(particle.color);
      if ((argb >> 24) == 0) continue;
      const double size = particle.scale * particle.imageScale;
      if (!(size > 0)) continue;
      // The size passed is device pixels per picture pixel. The sprite must be used before the
      // next find, which may empty the cache and free its mask.
      const ParticleSpriteCache::Sprite* sprite = sprites_.find(size * scale, particle.rotation);
      if (!sprite) {  // too large to keep as a mask
        cairo_save(cr);
        // paintParticle expects the object's own matrix, not the identity set above. The clip is
        // unaffected by the change of matrix.
        cairo_set_matrix(cr, &toDevice);
        paintParticle(cr, particle, argb);
        cairo_restore(cr);
        continue;
      }
      const double x = toDevice.x0 + particle.x * scale, y = toDevice.y0 + particle.y * scale;
      setSourceColor(cr, argb);
      // Rounding the corner, not the centre, puts mask pixels exactly on device pixels: x = 100.4
      // with centreX = 8.5 gives 91.9, so the blit starts at 92.
      cairo_mask_surface(cr, sprite->mask, std::round(x - sprite->centreX), std::round(y - sprite->centreY));
    }
  }
  cairo_restore(cr);
}

void ParticleBitmapRenderer::paintTransformed(cairo_t* cr, const PaintOptions& options) const {
  cairo_save(cr);
  cairo_rectangle(cr, canvas_.x, canvas_.y, canvas_.width, canvas_.height);
  cairo_clip(cr);
  cairo_set_operator(cr, options.asMask                      ? CAIRO_OPERATOR_OVER
                         : blend_ == ParticleBlend::Additive ? CAIRO_OPERATOR_ADD
                                                             : CAIRO_OPERATOR_OVER);
  for (const auto& emitter : emitters_) {
    for (const Particle& particle : emitter->particles()) {
      // As a mask only coverage matters, so a particle paints in opaque white whatever its own
      // colour or alpha.
      const std::uint32_t argb = options.asMask ? 0xFFFFFFFF : options.colorTransform.apply(particle.color);
      if ((argb >> 24) == 0 || !(particle.scale * particle.imageScale > 0)) continue;
      paintParticle(cr, particle, argb);
    }
  }
  cairo_restore(cr);
}

void ParticleBitmapRenderer::paintParticle(cairo_t* cr, const Particle& particle, std::uint32_t argb) const {
  const double size = particle.scale * particle.imageScale;
  cairo_save(cr);
  // The order matters: the particle's position becomes the origin first, so the turn and the scale
  // act about its centre.
  cairo_translate(cr, particle.x, particle.y);
  if (particle.rotation != 0) cairo_rotate(cr, particle.rotation);
  cairo_scale(cr, size, size);
  setSourceColor(cr, argb);
  cairo_pattern_t* picture = cairo_pattern_create_for_surface(image_->surface());
  cairo_matrix_t toPicture;
  // A pattern matrix maps from user space to the picture, so a positive shift centres it: for a 64
  // by 32 picture the origin reads picture point (32, 16).
  cairo_matrix_init_translate(&toPicture, image_->width() / 2.0, image_->height() / 2.0);
  cairo_pattern_set_matrix(picture, &toPicture);
  // Bilinear is plenty for soft dots and far cheaper than cairo's default on big particles.
  cairo_pattern_set_filter(picture, CAIRO_FILTER_BILINEAR);
  // The solid colour is the source and the picture supplies only alpha.
  cairo_mask(cr, picture);
  cairo_pattern_destroy(picture);
  cairo_restore(cr);
}

}  // namespace qv
