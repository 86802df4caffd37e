/*
 * Wraps a cairo image surface together with a list of changed rectangles, which markDirty fills
 * and takeDirtyRects hands over and empties.
 */
#include "platform/screen/CairoLayerImage.h"

namespace qv {

std::shared_ptr<CairoLayerImage> CairoLayerImage::create(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // On failure cairo returns a surface in an error state, not null, and that one must be destroyed
  // too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto image = std::shared_ptr<CairoLayerImage>(new CairoLayerImage(surface, width, height));
  image->markAllDirty();
  return image;
}

CairoLayerImage::CairoLayerImage(cairo_surface_t* surface, int width, int height)
    : surface_(surface), width_(width), height_(height) {}

CairoLayerImage::~CairoLayerImage() {
  cairo_surface_destroy(surface_);
}

void CairoLayerImage::markDirty(PixelRect rect) {
  // Clipping keeps empty rectangles out of the list: on a 100 by 50 image, {90, 40, 20, 20}
  // becomes {90, 40, 10, 10}.
  rect = rect.intersection({0, 0, width_, height_});
  if (!rect.empty()) dirty_.push_back(rect);
}

BitmapView CairoLayerImage::pixels() const {
  // Pending cairo drawing must reach the memory before it is read directly.
  cairo_surface_flush(surface_);
  return {cairo_image_surface_get_data(surface_), width_, height_, cairo_image_surface_get_stride(surface_)};
}

std::vector<PixelRect> CairoLayerImage::takeDirtyRects() {
  return std::exchange(dirty_, {});
}

}  // namespace qv
