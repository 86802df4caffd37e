#include "platform/gfx3d/BitmapTexture.h"

#include <cairo.h>

#include <cstring>

#include "platform/display/BitmapData.h"

namespace qv {

std::shared_ptr<BitmapTexture> BitmapTexture::fromBitmap(const BitmapView& bitmap, bool mipmaps,
                                                         std::string* error) {
  std::string reason;
  if (!bitmap.wellFormed())
    reason = "the bitmap is empty or its rows are shorter than its width";
  else if (bitmap.width != bitmap.height)
    reason = "the bitmap is not square";
  else if (!Texture::isValidSide(bitmap.width))
    reason = "the side is not a power of two of at most 2048";
  if (!reason.empty()) {
    if (error) *error = reason;
    return nullptr;
  }
  const auto side = static_cast<std::size_t>(bitmap.width);
  std::vector<std::uint32_t> pixels(side * side);
  for (std::size_t y = 0; y < side; ++y)
    std::memcpy(pixels.data() + y * side, bitmap.data + y * static_cast<std::size_t>(bitmap.stride),
                side * 4);
  return std::shared_ptr<BitmapTexture>(new BitmapTexture(std::move(pixels), bitmap.width, mipmaps));
}

std::shared_ptr<BitmapTexture> BitmapTexture::fromPicture(const BitmapData& picture, bool mipmaps,
                                                          std::string* error) {
  cairo_surface_t* surface = picture.surface();
  if (!surface) {
    if (error) *error = "the picture was disposed";
    return nullptr;
  }
  cairo_surface_flush(surface);
  return fromBitmap({cairo_image_surface_get_data(surface), picture.width(), picture.height(),
                     cairo_image_surface_get_stride(surface)},
                    mipmaps, error);
}

void BitmapTexture::dispose() {
  disposed_ = true;
  texture_.reset();
  pixels_.clear();
  pixels_.shrink_to_fit();
}

bool BitmapTexture::uploaded() const {
  return texture_ && texture_->live();
}

bool BitmapTexture::prepare() {
  if (disposed_ || uploaded() || GlContextLife::current() == 0) return false;
  BitmapView view{reinterpret_cast<const std::uint8_t*>(pixels_.data()), side_, side_, side_ * 4};
  texture_ = Texture::fromBitmap(view, mipmaps_);
  return texture_ != nullptr;
}

bool BitmapTexture::bind(int unit) const {
  if (!uploaded()) return false;
  texture_->bind(unit);
  return true;
}

}  // namespace qv
