#pragma once

#include <cairo.h>

#include <memory>

#include "platform/screen/LayerImage.h"

namespace qv {

// A layer image over a cairo image surface that its owner draws into and marks dirty by hand.
// Tests and benchmarks feed the compositor with it; it starts transparent and wholly dirty.
class CairoLayerImage final : public LayerImage {
 public:
  static std::shared_ptr<CairoLayerImage> create(int width, int height);
  ~CairoLayerImage() override;
  CairoLayerImage(const CairoLayerImage&) = delete;
  CairoLayerImage& operator=(const CairoLayerImage&) = delete;

  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void markDirty(PixelRect rect);
  void markAllDirty() { markDirty({0, 0, width_, height_}); }

  BitmapView pixels() const override;
  bool hasDirtyRects() const override { return !dirty_.empty(); }
  std::vector<PixelRect> takeDirtyRects() override;

 private:
  CairoLayerImage(cairo_surface_t* surface, int width, int height);

  cairo_surface_t* surface_;
  int width_;
  int height_;
  std::vector<PixelRect> dirty_;
};

}  // namespace qv
