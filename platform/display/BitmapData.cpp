/*
 * Owns a cairo image surface of premultiplied pixels and offers reading, writing, copying and
 * drawing on it. A clone takes another reference to the same surface, and the cairo reference
 * count tells whether pixels are shared. The pixel writers here therefore follow one order: check
 * the surface and range, unshare, write, then call changed, which raises the revision and
 * invalidates the registered display objects. Code that touches the memory directly flushes the
 * surface first and marks it dirty after writing, so that cairo and the raw pixels agree.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/DisplayObject.h"
#include "platform/display/ImageDecoder.h"
#include "platform/display/Pixels.h"
#include "platform/render/Rasterizer.h"

namespace qv {

namespace {
// Both limits matter: 8192 x 8192 passes the side test, but its 67,108,864 pixels exceed the limit
// of 33,554,432. The product is taken in 64 bits so it cannot overflow.
bool sizeAllowed(int width, int height) {
  return width > 0 && height > 0 && width <= BitmapData::kMaxSide && height <= BitmapData::kMaxSide &&
         std::int64_t(width) * height <= BitmapData::kMaxPixels;
}

// The whole pixels of a rectangle inside a width x height picture.
struct PixelSpan {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};
// Floors both edges and then clamps them: x 1.5 with width 2 has edges 1.5 and 3.5, giving pixels
// 1 and 2. Non-finite input gives an empty span, since converting NaN to int is undefined.
PixelSpan clampToPicture(const Rect& rect, int width, int height) {
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
      !std::isfinite(rect.height))
    return {};
  auto clampX = [&](double v) { return int(std::clamp(std::floor(v), 0.0, double(width))); };
  auto clampY = [&](double v) { return int(std::clamp(std::floor(v), 0.0, double(height))); };
  return {clampX(rect.x), clampY(rect.y), clampX(rect.x + rect.width), clampY(rect.y + rect.height)};
}
}  // namespace

// Takes over the caller's reference to the surface, which the destructor or dispose gives back.
BitmapData::BitmapData(cairo_surface_t* surface, bool transparent)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      transparent_(transparent) {}

BitmapData::~BitmapData() {
  if (surface_) cairo_surface_destroy(surface_);
}

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent,
                                               std::uint32_t fillColor) {
  if (!sizeAllowed(width, height)) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface, not a null pointer, so the status must be
  // checked and the surface still destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto data = std::shared_ptr<BitmapData>(new BitmapData(surface, transparent));
  data->fillRect(data->rect(), fillColor);
  return data;
}

std::shared_ptr<BitmapData> BitmapData::decode(std::span<const std::uint8_t> bytes) {
  cairo_surface_t* surface = ImageDecoder::decode(bytes, kMaxSide, kMaxPixels);
  if (!surface) return nullptr;
  return std::shared_ptr<BitmapData>(new BitmapData(surface, true));
}

// The reference passes to this function even when it refuses the surface, so the caller must not
// destroy it afterwards. Other formats are refused because row reads the memory as 32-bit ARGB
// pixels.
std::shared_ptr<BitmapData> BitmapData::adopt(cairo_surface_t* surface, bool transparent) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::shared_ptr<BitmapData>(new BitmapData(surface, transparent));
}

// Gives up only this picture's reference, so a clone keeps its pixels. The size is zeroed before
// changed runs, so users that are told already find an empty picture.
void BitmapData::dispose() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  width_ = height_ = 0;
  changed();
}

// Any other holder of a cairo reference to the surface counts too, not only a clone.
bool BitmapData::sharesPixels() const {
  return surface_ && cairo_surface_get_reference_count(surface_) > 1;
}

void BitmapData::unshare() {
  if (!sharesPixels()) return;
  cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
  if (cairo_surface_status(own) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(own);
    return;  // written in place: better a shared change than a lost one
  }
  // Pending cairo drawing must reach the memory before the bytes are copied directly.
  cairo_surface_flush(surface_);
  cairo_surface_flush(own);
  const auto bytes = std::size_t(cairo_image_surface_get_stride(surface_)) * std::size_t(height_);
  if (cairo_image_surface_get_stride(own) == cairo_image_surface_get_stride(surface_))
    std::memcpy(cairo_image_surface_get_data(own), cairo_image_surface_get_data(surface_), bytes);
  cairo_surface_mark_dirty(own);
  cairo_surface_destroy(surface_);
  surface_ = own;
}

cairo_surface_t* BitmapData::writableSurface() {
  unshare();
  return surface_;
}

// The stride is in bytes, so the row offset is added before the cast to pixels. Needs a live
// surface and a y within the picture; callers check both.
std::uint32_t* BitmapData::row(int y) const {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                          y * cairo_image_surface_get_stride(surface_));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  return pixels::unpremultiply(row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  unshare();
  cairo_surface_flush(surface_);
  // Alpha is forced before premultiplying, so 0x00FF0000 becomes opaque red. In the other order
  // the zero alpha would already have wiped out the colour.
  if (!transparent_) argb |= 0xFF000000;
  row(y)[x] = pixels::premultiply(argb);
  cairo_surface_mark_dirty(surface_);
  changed();
}

void BitmapData::fillRect(const Rect& rect, std::uint32_t argb) {
  if (!surface_) return;
  PixelSpan span = clampToPicture(rect, width_, height_);
  // An empty span returns before unshare, so a fill outside the picture neither copies pixels nor
  // raises the revision.
  if (span.empty()) return;
  unshare();
  if (!transparent_) argb |= 0xFF000000;
  std::uint32_t pixel = pixels::premultiply(argb);
  cairo_surface_flush(surface_);
  for (int y = span.top; y < span.bottom; ++y) std::fill(row(y) + span.left, row(y) + span.right, pixel);
  cairo_surface_mark_dirty(surface_);
  changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point destination) {
  if (!surface_ || !source.surface_) return;
  PixelSpan from = clampToPicture(sourceRect, source.width_, source.height_);
  if (from.empty() || !std::isfinite(destination.x) || !std::isfinite(destination.y)) return;
  // Where the clamped source lands, then clamped to this picture.
  double shiftX = std::floor(destination.x) - std::floor(sourceRect.x);
  // The shift uses the unclamped source corner, so cutting the source does not move the rest. With
  // a source x of -2 and a destination x of 5 the shift is 7, and source pixel 0 lands at 7.
  double shiftY = std::floor(destination.y) - std::floor(sourceRect.y);
  PixelSpan to = clampToPicture(
      Rect::fromEdges(from.left + shiftX, from.top + shiftY, from.right + shiftX, from.bottom + shiftY),
      width_, height_);
  if (to.empty()) return;
  unshare();  // the source may be this picture: the copy holds the same pixels
  cairo_surface_flush(source.surface_);
  cairo_surface_flush(surface_);
  int offsetX = int(shiftX), offsetY = int(shiftY);
  std::vector<std::uint32_t> line(std::size_t(to.right - to.left));  // the source may be this picture
  for (int y = to.top; y < to.bottom; ++y) {
    const std::uint32_t* src = source.row(y - offsetY) + (to.left - offsetX);
    std::copy(src, src + line.size(), line.begin());
    // An opaque picture takes the full colour back before the alpha is forced: half-transparent
    // red, stored as 0x80800000, becomes 0xFFFF0000 instead of a dark red.
    if (!transparent_)
      for (auto& pixel : line) pixel = pixels::premultiply(pixels::unpremultiply(pixel) | 0xFF000000);
    std::copy(line.begin(), line.end(), row(y) + to.left);
  }
  cairo_surface_mark_dirty(surface_);
  changed();
}

std::shared_ptr<BitmapData> BitmapData::crop(const Rect& rect) const {
  if (!surface_ || !std::isfinite(rect.width) || !std::isfinite(rect.height)) return nullptr;
  // The size is cut to whole pixels, so a width of 10.7 gives 10, and one below 1 makes create
  // return null. The zero fill leaves areas outside this picture transparent.
  auto result = create(int(rect.width), int(rect.height), true, 0);
  if (result) result->copyPixels(*this, rect, {0, 0});
  return result;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  if (!surface_) return nullptr;
  // The clone starts with its own revision and no users, so later changes to either picture do not
  // notify the other's users.
  return std::shared_ptr<BitmapData>(new BitmapData(cairo_surface_reference(surface_), transparent_));
}

void BitmapData::draw(const DisplayObject& source, const DrawOptions& options) {
  if (!surface_) return;
  // The rasterizer writes into this picture, so a shared surface must be separated first or the
  // clone would change too.
  unshare();
  Rasterizer::drawInto(*this, source, options);
  changed();
}

void BitmapData::draw(const BitmapData& source, const DrawOptions& options) {
  if (!surface_ || !source.surface_) return;
  unshare();
  Rasterizer::drawInto(*this, source, options);
  changed();
}

Rect BitmapData::nonTransparentBounds() const {
  if (!surface_) return {};
  cairo_surface_flush(surface_);
  int left = width_, right = -1, top = height_, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* line = row(y);
    int first = 0;
    while (first < width_ && line[first] == 0) ++first;
    if (first == width_) continue;
    // This row has a non-zero pixel, so the backward scan must stop at it and needs no bounds
    // check.
    int last = width_ - 1;
    while (line[last] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  // Right and bottom edges are exclusive: a single pixel at (3, 4) gives a 1 x 1 rectangle there.
  return Rect::fromEdges(left, top, right + 1, bottom + 1);
}

void BitmapData::changed() {
  ++revision_;
  // Walks a copy, so a user that registers or leaves while being told does not disturb the loop.
  auto users = users_;
  for (const auto& weak : users)
    if (auto user = weak.lock()) user->invalidateContent();
  std::erase_if(users_, [](const auto& weak) { return weak.expired(); });
}

// Adding the same object twice keeps one entry, so one removeUser is enough to end the notices.
void BitmapData::addUser(const std::shared_ptr<DisplayObject>& user) {
  std::erase_if(users_, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : users_)
    if (weak.lock() == user) return;
  users_.push_back(user);
}

// Takes a raw pointer because Bitmap's destructor calls it, when weak references have already
// expired. Removing expired entries therefore also removes the caller's.
void BitmapData::removeUser(const DisplayObject* user) {
  std::erase_if(users_, [user](const auto& weak) {
    auto held = weak.lock();
    return !held || held.get() == user;
  });
}

}  // namespace qv
