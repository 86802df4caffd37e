#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/gfx3d/BitmapTexture.h"

namespace qv {

class DisplayObject;

// A scene texture made from a 2D drawing: snapshotted with a transparent border, then stretched
// over a square whose side is the power of two at or above the larger side times the scale (at
// most 2048). It owns the square bitmap it was made from; the scene texture reads that same bitmap.
class SpriteTexture {
 public:
  // Nothing for a drawing without a size.
  static std::shared_ptr<SpriteTexture> create(const DisplayObject& drawing, int border = 0, double scale = 1,
                                               bool mipmaps = false);
  // The same from a picture already drawn (the flying numbers have one).
  static std::shared_ptr<SpriteTexture> fromBitmap(const BitmapData& picture, double scale = 1,
                                                   bool mipmaps = false);

  const BitmapDataPtr& bitmap() const { return bitmap_; }
  const std::shared_ptr<BitmapTexture>& texture() const { return texture_; }
  int side() const { return texture_ ? texture_->side() : 0; }
  void dispose();

 private:
  SpriteTexture(BitmapDataPtr bitmap, std::shared_ptr<BitmapTexture> texture)
      : bitmap_(std::move(bitmap)), texture_(std::move(texture)) {}

  BitmapDataPtr bitmap_;
  std::shared_ptr<BitmapTexture> texture_;
};

}  // namespace qv
