/*
 * Keeps a square picture in memory and turns it into a GL texture on demand. Both factories check
 * the picture before constructing; prepare then uploads it when the current context has no copy,
 * and bind only works after that. Without a source the pixels stay for later uploads; with one
 * they are let go after an upload and fetched again when needed.
 */
#include "platform/gfx3d/BitmapTexture.h"

#include <cairo.h>

#include <cstring>

#include "platform/display/BitmapData.h"

namespace qv {

namespace {

// The view points into the surface's own memory, so the picture must outlive it. Without a surface
// the view is empty, which unfitReason refuses.
BitmapView viewOf(const BitmapData& picture) {
  cairo_surface_t* surface = picture.surface();
  if (!surface) return {};
  // Cairo requires a flush before the pixels are read directly, so that pending drawing is in
  // them.
  cairo_surface_flush(surface);
  return {cairo_image_surface_get_data(surface), picture.width(), picture.height(),
          cairo_image_surface_get_stride(surface)};
}

std::string unfitReason(const BitmapView& bitmap) {
  if (!bitmap.wellFormed()) return "the bitmap is empty or its rows are shorter than its width";
  if (bitmap.width != bitmap.height) return "the bitmap is not square";
  if (!Texture::isValidSide(bitmap.width)) return "the side is not a power of two of at most 2048";
  return {};
}

// An empty reason means the picture fits. The caller may pass no error string.
bool refuse(const std::string& reason, std::string* error) {
  if (reason.empty()) return false;
  if (error) *error = reason;
  return true;
}

}  // namespace

// The picture must not be null: side_ is read from pixels_, which is initialised first because it
// is declared first.
BitmapTexture::BitmapTexture(std::shared_ptr<BitmapData> pixels, bool mipmaps)
    : pixels_(std::move(pixels)), side_(pixels_->width()), mipmaps_(mipmaps) {}

std::shared_ptr<BitmapTexture> BitmapTexture::fromBitmap(const BitmapView& bitmap, bool mipmaps,
                                                         std::string* error) {
  if (refuse(unfitReason(bitmap), error)) return nullptr;
  auto copy = BitmapData::create(bitmap.width, bitmap.height, true, 0);
  if (refuse(copy ? "" : "no memory for the pixels", error)) return nullptr;
  cairo_surface_t* surface = copy->surface();
  cairo_surface_flush(surface);
  std::uint8_t* rows = cairo_image_surface_get_data(surface);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface));
  // Copies row by row, because the two strides can differ.
  for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.height); ++y)
    std::memcpy(rows + y * stride, bitmap.data + y * static_cast<std::size_t>(bitmap.stride),
                static_cast<std::size_t>(bitmap.width) * 4);
  cairo_surface_mark_dirty(surface);
  return std::shared_ptr<BitmapTexture>(new BitmapTexture(std::move(copy), mipmaps));
}

std::shared_ptr<BitmapTexture> BitmapTexture::fromPicture(std::shared_ptr<BitmapData> picture, bool mipmaps,
                                                          std::string* error) {
  if (refuse(picture && !picture->disposed() ? "" : "the picture was disposed", error)) return nullptr;
  if (refuse(unfitReason(viewOf(*picture)), error)) return nullptr;
  return std::shared_ptr<BitmapTexture>(new BitmapTexture(std::move(picture), mipmaps));
}

void BitmapTexture::keepOnlyUploaded(Source source) {
  source_ = std::move(source);
  // Lets go at once if the upload has already happened; otherwise prepare does it.
  if (source_ && uploaded()) pixels_.reset();
}

void BitmapTexture::dispose() {
  disposed_ = true;
  texture_.reset();
  pixels_.reset();
  source_ = nullptr;
}

bool BitmapTexture::uploaded() const {
  return texture_ && texture_->live();
}

bool BitmapTexture::prepare() {
  if (disposed_ || uploaded() || GlContextLife::current() == 0) return false;
  if (!pixels_ && source_) pixels_ = source_();
  // The picture may have been disposed since, or the source may return another size, so it is
  // checked again against the fixed side.
  if (!pixels_ || pixels_->disposed() || pixels_->width() != side_ || pixels_->height() != side_)
    return false;
  texture_ = Texture::fromBitmap(viewOf(*pixels_), mipmaps_, nullptr, storage_);
  // Pixels are dropped only after a successful upload and only if a source can supply them again.
  if (texture_ && source_) pixels_.reset();
  return texture_ != nullptr;
}

bool BitmapTexture::bind(int unit) const {
  if (!uploaded()) return false;
  texture_->bind(unit);
  return true;
}

}  // namespace qv
