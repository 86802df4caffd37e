/*
 * Paints a shared BitmapData through cairo and keeps itself registered as a user of that picture,
 * so a change to the pixels invalidates the bitmap. Setters skip equal values and otherwise mark
 * the content dirty.
 */
#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <cmath>

#include "platform/render/ContextSource.h"
#include "platform/render/PixelOps.h"

namespace qv {

std::shared_ptr<Bitmap> Bitmap::create(BitmapDataPtr data, bool smoothing, PixelSnapping snapping) {
  auto bitmap = std::shared_ptr<Bitmap>(new Bitmap());
  bitmap->smoothing_ = smoothing;
  bitmap->snapping_ = snapping;
  // Registration uses shared_from_this, which works only once a shared_ptr owns the bitmap, so
  // this cannot move into the constructor.
  bitmap->setBitmapData(std::move(data));
  return bitmap;
}

Bitmap::~Bitmap() {
  if (data_) data_->removeUser(this);
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
  if (data == data_) return;
  if (data_) data_->removeUser(this);
  data_ = std::move(data);
  if (data_) data_->addUser(shared_from_this());
  invalidate(Dirty::kContent);
}

void Bitmap::setSmoothing(bool smoothing) {
  if (smoothing == smoothing_) return;
  smoothing_ = smoothing;
  invalidate(Dirty::kContent);
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
  if (snapping == snapping_) return;
  snapping_ = snapping;
  invalidate(Dirty::kContent);
}

Rect Bitmap::contentBounds() const {
  if (!data_ || data_->disposed()) return {};
  return data_->rect();
}

void Bitmap::paintContent(cairo_t* cr, const PaintOptions& options) const {
  if (!data_ || !data_->surface()) return;
  // A mask is painted without its colour transform.
  ColorTransform transform = options.asMask ? ColorTransform{} : options.colorTransform;
  cairo_surface_t* source = data_->surface();
  // An alpha-only transform needs no copy, as the paint call applies it. A recoloured copy already
  // carries the alpha, so it is painted at 1.
  cairo_surface_t* recoloured =
      transform.onlyAlpha() ? nullptr : PixelOps::transformedCopy(source, transform);
  if (recoloured) source = recoloured;
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  bool axisAligned = device.xy == 0 && device.yx == 0;
  bool unscaled = axisAligned && std::abs(device.xx - 1) < 1e-6 && std::abs(device.yy - 1) < 1e-6;
  // Under Auto, an offset of 10.4 at scale 1 is drawn at 10, while at scale 2 it stays 10.4.
  // Always still has no effect on a rotated picture, because the rounding also needs aligned axes.
  bool snap = snapping_ == PixelSnapping::Always || (snapping_ == PixelSnapping::Auto && unscaled);
  cairo_save(cr);
  if (snap && axisAligned) {
    device.x0 = std::round(device.x0);
    device.y0 = std::round(device.y0);
    cairo_set_matrix(cr, &device);
  }
  cairo_set_source_surface(cr, source, 0, 0);
  ContextSource::setFilter(
      cr, (smoothing_ || options.smoothBitmaps) && !unscaled ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  ContextSource::setExtend(cr, CAIRO_EXTEND_NONE);
  cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, recoloured ? 1 : transform.alphaMultiplier);
  cairo_restore(cr);
  if (recoloured) cairo_surface_destroy(recoloured);
}

}  // namespace qv
