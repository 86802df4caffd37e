/*
 * Makes a scene texture in two steps, a scaled square bitmap and then a texture over it; a step
 * that yields nothing ends the work with a null result.
 */
#include "threeD/mesh/SpriteTexture.h"

#include "core/util/BitmapUtil.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<SpriteTexture> SpriteTexture::create(const DisplayObject& drawing, int border, double scale,
                                                     bool mipmaps) {
  auto snapshot = ClipUtil::getBitmapDataSnapshotWithPadding(drawing, border);
  if (!snapshot) return nullptr;
  auto texture = fromBitmap(*snapshot, scale, mipmaps);
  // The snapshot only feeds the scaling, so it is disposed here even when fromBitmap() returned
  // null.
  snapshot->dispose();
  return texture;
}

std::shared_ptr<SpriteTexture> SpriteTexture::fromBitmap(const BitmapData& picture, double scale,
                                                         bool mipmaps) {
  auto square = BitmapUtil::scaleBitmapDataTexture(picture, scale);
  if (!square) return nullptr;
  auto texture = BitmapTexture::fromPicture(square, mipmaps);
  if (!texture) return nullptr;
  return std::shared_ptr<SpriteTexture>(new SpriteTexture(std::move(square), std::move(texture)));
}

// The texture goes before the bitmap it reads. Both pointers stay set afterwards.
void SpriteTexture::dispose() {
  if (texture_) texture_->dispose();
  if (bitmap_) bitmap_->dispose();
}

}  // namespace qv
