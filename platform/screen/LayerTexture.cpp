/*
 * Keeps a GL texture in step with a layer image: update() takes the image's dirty areas, widens
 * them to the whole picture when new storage is needed, and passes each one to upload().
 */
#include "platform/screen/LayerTexture.h"

namespace qv {

bool LayerTexture::update(LayerImage& image, PixelRect* changed) {
  if (changed) *changed = {};
  BitmapView pixels = image.pixels();
  auto dirty = image.takeDirtyRects();
  if (!pixels.wellFormed()) return false;
  PixelRect whole{0, 0, pixels.width, pixels.height};
  // New storage holds undefined pixels, so the dirty areas alone would leave garbage around them;
  // the whole picture has to go up.
  bool fresh = !texture_ || source_ != &image || width_ != pixels.width || height_ != pixels.height;
  if (fresh) {
    if (!texture_) texture_ = GlTextureHandle::create();
    source_ = &image;
    width_ = pixels.width;
    height_ = pixels.height;
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty.assign(1, whole);
  } else if (dirty.empty()) {
    return false;
  } else {
    glBindTexture(GL_TEXTURE_2D, texture_.id());
  }
  // Nine areas become one upload of their bounding box, unchanged pixels between them included.
  if (dirty.size() > kMaxUploadsPerFrame) {
    PixelRect all;
    for (const auto& rect : dirty) all = all.united(rect);
    dirty.assign(1, all);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL counts the row length in pixels: a stride of 1024 bytes gives 256. This lets a partial area
  // be read straight out of the full image. It is context state, so it goes back to 0 afterwards.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.stride / 4);
  for (const auto& rect : dirty) {
    upload(pixels, rect.intersection(whole));
    if (changed) *changed = changed->united(rect.intersection(whole));
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void LayerTexture::upload(const BitmapView& pixels, const PixelRect& rect) {
  if (rect.empty()) return;
  const std::uint8_t* first = pixels.data + static_cast<std::ptrdiff_t>(rect.y) * pixels.stride + rect.x * 4;
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  first);
  uploadedPixels_ += static_cast<std::uint64_t>(rect.area());
}

void LayerTexture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture_.id());
}

}  // namespace qv
