/*
 * Makes new pictures by cutting, scaling, mirroring and turning, and works out sizes that cover or
 * fit a box. Requested sides pass through one conversion to whole numbers, and the picture is then
 * created and the source drawn into it through a matrix, or stretched over it with cairo for
 * textures. Creation can yield null, so each drawing step is guarded by a check. The sizing half
 * is plain arithmetic on boxes, and the display object versions measure, calculate and write back.
 * No state is kept between calls.
 */
#include "core/util/BitmapUtil.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/gfx3d/Texture.h"
#include "platform/render/ContextSource.h"

namespace qv {

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// The whole part of a side, kept in a range where the conversion is defined; anything past the
// largest picture is refused by BitmapData::create anyway.
int wholePart(double value) {
  // Casting a NaN or an infinity to int is undefined, so both become 0. Otherwise 12.9 gives 12,
  // and a huge value stops at one past the largest side, which still reads as too large.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, -1.0, double(BitmapData::kMaxSide) + 1));
}

// Draws the source over the whole target, smoothed. The source's edge pixels are repeated
// outwards while filtering, so the borders of a texture do not fade into transparency.
void stretchOver(BitmapData& target, const BitmapData& source) {
  if (!target.surface() || !source.surface()) return;
  cairo_t* cr = cairo_create(target.writableSurface());
  // From here on coordinates are in source pixels: a source 100 wide on a target 128 wide is
  // scaled by 1.28, so the source-sized rectangle below covers the whole target.
  cairo_scale(cr, double(target.width()) / source.width(), double(target.height()) / source.height());
  cairo_set_source_surface(cr, source.surface(), 0, 0);
  // Extend and filter belong to the current source pattern in cairo, so they are set after the
  // source surface; setting a new source would replace the pattern and lose them.
  ContextSource::setExtend(cr, CAIRO_EXTEND_PAD);
  ContextSource::setFilter(cr, CAIRO_FILTER_GOOD);
  cairo_rectangle(cr, 0, 0, source.width(), source.height());
  cairo_fill(cr);
  cairo_destroy(cr);
  // Finishes cairo's pending drawing before the picture is told that its pixels changed.
  cairo_surface_flush(target.surface());
  target.changed();
}

// False for NaN and infinity as well as for zero and negatives, so a ratio is not built from them.
bool positive(double value) {
  return std::isfinite(value) && value > 0;
}

template <class Source>
std::shared_ptr<Bitmap> cropOverWhite(double x, double y, double width, double height, const Source& source) {
  // The white is laid down at creation, so areas the source does not reach, or leaves transparent,
  // show white. A position that is not finite skips the drawing and leaves a plain white picture.
  auto picture = BitmapData::create(wholePart(width), wholePart(height), true, kOpaqueWhite);
  if (picture && std::isfinite(x) && std::isfinite(y))
    picture->draw(source, {.matrix = Matrix::translation(-x, -y), .smoothing = true});
  return Bitmap::create(std::move(picture), true, PixelSnapping::Always);
}

DisplayObject& resize(DisplayObject& object, BitmapUtil::Box size) {
  object.setWidth(size.width);
  object.setHeight(size.height);
  return object;
}

// Guards the divisions in the sizing methods: both the object's sides and the box's sides are used
// as divisors there.
bool sizable(BitmapUtil::Box object, double boxWidth, double boxHeight) {
  return positive(object.width) && positive(object.height) && positive(boxWidth) && positive(boxHeight);
}

}  // namespace

std::shared_ptr<Bitmap> BitmapUtil::crop(double x, double y, double width, double height,
                                         const BitmapData& source) {
  return cropOverWhite(x, y, width, height, source);
}

std::shared_ptr<Bitmap> BitmapUtil::crop(double x, double y, double width, double height,
                                         const DisplayObject& source) {
  return cropOverWhite(x, y, width, height, source);
}

BitmapDataPtr BitmapUtil::cropBitmapData(const BitmapData& source, const Rect& rect) {
  // Only the size is cut to whole pixels; the position is handed on as given. A width of 12.7 asks
  // for 12.
  Rect whole{rect.x, rect.y, double(wholePart(rect.width)), double(wholePart(rect.height))};
  return source.crop(whole);
}

BitmapDataPtr BitmapUtil::scaleBitmapData(const BitmapData& source, double factor) {
  if (!std::isfinite(factor)) return nullptr;
  factor = std::abs(factor);
  // The sides cannot fall below one pixel: a 100 wide source at factor 0.001 gives 0 and is raised
  // to 1.
  int width = std::max(1, wholePart(source.width() * factor));
  int height = std::max(1, wholePart(source.height() * factor));
  auto scaled = BitmapData::create(width, height, true, 0);
  // A zero factor has nothing to draw (and is no drawable transform).
  if (scaled && factor > 0) scaled->draw(source, {.matrix = Matrix::scaling(factor, factor)});
  return scaled;
}

BitmapDataPtr BitmapUtil::scaleBitmapDataTexture(const BitmapData& source, double factor) {
  if (source.width() <= 0 || source.height() <= 0) return nullptr;
  int width = wholePart(source.width() * factor);
  int height = wholePart(source.height() * factor);
  // Both sides take the same length, so the source's proportions are not kept: a 300 x 100 source
  // at factor 1 picks its side from 300 and is stretched more in height than in width.
  int side = std::min(Texture::bestSide(std::max(width, height)), MAX_SIZE);
  auto square = BitmapData::create(side, side, true, 0);
  if (square) stretchOver(*square, source);
  return square;
}

BitmapDataPtr BitmapUtil::flip(bool vertical, bool horizontal, const BitmapDataPtr& source) {
  // With no flag set the caller gets the very same shared picture, not a copy, so later changes to
  // it show in the source too.
  if ((!vertical && !horizontal) || !source) return source;
  auto mirrored = BitmapData::create(source->width(), source->height(), true, kOpaqueWhite);
  if (!mirrored) return nullptr;
  // Mirroring about the origin puts the picture at negative coordinates, and the shift brings it
  // back. At width 40 the column from 0 to 1 goes to -1 to 0 and then to 39 to 40.
  Matrix matrix = Matrix::scaling(horizontal ? -1 : 1, vertical ? -1 : 1)
                      .translated(horizontal ? source->width() : 0, vertical ? source->height() : 0);
  mirrored->draw(*source, {.matrix = matrix});
  return mirrored;
}

BitmapDataPtr BitmapUtil::rotate(double degrees, const BitmapData& source) {
  auto turned = BitmapData::create(source.height(), source.width(), false, 0xFF000000);
  if (!turned) return nullptr;
  // The order matters: centre to the origin, turn, then out to the new centre. For a 40 x 20
  // source turned by 90 degrees, the corner (0, 0) goes to (-20, -10), then (10, -20), then (20,
  // 0), the top right of the 20 x 40 result.
  Matrix matrix = Matrix::translation(-source.width() / 2.0, -source.height() / 2.0)
                      .rotated(degrees)
                      .translated(turned->width() / 2.0, turned->height() / 2.0);
  turned->draw(source, {.matrix = matrix});
  return turned;
}

BitmapUtil::Box BitmapUtil::fit(Box object, double boxWidth, double boxHeight) {
  if (!sizable(object, boxWidth, boxHeight)) return object;
  double boxRatio = boxWidth / boxHeight;
  double objectRatio = object.width / object.height;
  if (boxRatio == objectRatio) return {boxWidth, boxHeight};
  // The object is relatively wider than the box, so the heights match and the width overhangs: 200
  // x 100 over a 100 x 100 box stays 200 x 100.
  if (boxRatio < objectRatio) return {boxHeight / object.height * object.width, boxHeight};
  return {boxWidth, boxWidth / object.width * object.height};
}

BitmapUtil::Box BitmapUtil::fitInside(Box object, double boxWidth, double boxHeight) {
  if (!sizable(object, boxWidth, boxHeight)) return object;
  double widthAtBoxHeight = boxHeight / object.height * object.width;
  double heightAtBoxWidth = boxWidth / object.width * object.height;
  // The height is tried first: 200 x 100 in a 100 x 100 box would be 200 wide, so the width
  // decides and gives 100 x 50.
  if (widthAtBoxHeight <= boxWidth) return {widthAtBoxHeight, boxHeight};
  if (heightAtBoxWidth <= boxHeight) return {boxWidth, heightAtBoxWidth};
  // By exact arithmetic one of the two tests above holds, so only rounding can lead here.
  return {boxWidth, boxHeight};
}

DisplayObject& BitmapUtil::fit(DisplayObject& object, double boxWidth, double boxHeight) {
  Box size{object.width(), object.height()};
  // Checked here as well as in the calculation, so that an object without a usable size has no
  // setter called on it at all.
  if (!sizable(size, boxWidth, boxHeight)) return object;
  return resize(object, fit(size, boxWidth, boxHeight));
}

DisplayObject& BitmapUtil::fitInside(DisplayObject& object, double boxWidth, double boxHeight) {
  Box size{object.width(), object.height()};
  if (!sizable(size, boxWidth, boxHeight)) return object;
  return resize(object, fitInside(size, boxWidth, boxHeight));
}

}  // namespace qv
