#include "platform/particles/ParticleBitmapRenderer.h"

#include <cairo.h>

#include <algorithm>

namespace qv {

std::shared_ptr<ParticleBitmapRenderer> ParticleBitmapRenderer::create(Rect canvas, BitmapDataPtr image,
                                                                       ParticleBlend blend) {
  return std::shared_ptr<ParticleBitmapRenderer>(new ParticleBitmapRenderer(canvas, std::move(image), blend));
}

void ParticleBitmapRenderer::addEmitter(std::shared_ptr<Emitter> emitter) {
  if (!emitter) return;
  emitters_.push_back(std::move(emitter));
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
  clock.add(std::static_pointer_cast<ParticleBitmapRenderer>(shared_from_this()));
}

bool ParticleBitmapRenderer::done() const {
  return !emitters_.empty() && std::all_of(emitters_.begin(), emitters_.end(),
                                           [](const auto& emitter) { return emitter->finished(); });
}

bool ParticleBitmapRenderer::stepParticles(double seconds) {
  if (finished_) return false;
  for (const auto& emitter : emitters_) emitter->step(seconds);
  invalidateContent();
  if (!removeWhenDone_ || !done()) return true;
  finished_ = true;
  // Keep this alive through the callback: removal may drop the last owner.
  auto self = shared_from_this();
  removeFromParent();
  if (onDone_) std::exchange(onDone_, {})();
  return false;
}

void ParticleBitmapRenderer::paintContent(cairo_t* cr, const PaintOptions& options) const {
  if (!image_ || !image_->surface() || canvas_.isEmpty()) return;
  const ColorTransform& transform = options.colorTransform;
  const double halfWidth = image_->width() / 2.0, halfHeight = image_->height() / 2.0;
  cairo_save(cr);
  cairo_rectangle(cr, canvas_.x, canvas_.y, canvas_.width, canvas_.height);
  cairo_clip(cr);
  cairo_set_operator(cr, options.asMask                      ? CAIRO_OPERATOR_OVER
                         : blend_ == ParticleBlend::Additive ? CAIRO_OPERATOR_ADD
                                                             : CAIRO_OPERATOR_OVER);
  for (const auto& emitter : emitters_) {
    for (const Particle& particle : emitter->particles()) {
      const std::uint32_t argb = options.asMask ? 0xFFFFFFFF : transform.apply(particle.color);
      if ((argb >> 24) == 0) continue;
      const double size = particle.scale * particle.imageScale;
      if (size <= 0) continue;
      cairo_save(cr);
      cairo_translate(cr, particle.x, particle.y);
      if (particle.rotation != 0) cairo_rotate(cr, particle.rotation);
      cairo_scale(cr, size, size);
      cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                            (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
      cairo_pattern_t* picture = cairo_pattern_create_for_surface(image_->surface());
      cairo_matrix_t toPicture;
      cairo_matrix_init_translate(&toPicture, halfWidth, halfHeight);
      cairo_pattern_set_matrix(picture, &toPicture);
      // Bilinear is plenty for soft dots and far cheaper than cairo's default on big particles.
      cairo_pattern_set_filter(picture, CAIRO_FILTER_BILINEAR);
      cairo_mask(cr, picture);
      cairo_pattern_destroy(picture);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace qv
