#include "platform/screen/StageLayerImage.h"

#include <cairo.h>

#include <cmath>

#include "platform/loop/FrameDemand.h"
#include "platform/render/ScreenRenderer.h"

namespace qv {

std::shared_ptr<StageLayerImage> StageLayerImage::create(const StagePtr& stage, Loop& loop) {
  auto image = std::shared_ptr<StageLayerImage>(new StageLayerImage());
  // The compositor clears to the screen's colour and draws the 3D views first; the stage's image
  // goes over them, so it must let them show where the stage draws nothing.
  image->renderer_ = ScreenRenderer::create(stage, {.transparentBackground = true});
  // One step ahead of the screen's own frame listener, so what changed this frame is shown now.
  image->frames_ = FrameDemand::onRaisedFrame(
      loop,
      [weak = std::weak_ptr<StageLayerImage>(image)] {
        if (auto self = weak.lock()) self->render();
      },
      FramePriority::kRender + 1);
  return image;
}

StageLayerImage::~StageLayerImage() = default;

void StageLayerImage::render() {
  for (const Rect& rect : renderer_->renderFrame()) {
    int left = static_cast<int>(std::floor(rect.x));
    int top = static_cast<int>(std::floor(rect.y));
    int right = static_cast<int>(std::ceil(rect.x + rect.width));
    int bottom = static_cast<int>(std::ceil(rect.y + rect.height));
    if (right > left && bottom > top) dirty_.push_back({left, top, right - left, bottom - top});
  }
}

BitmapView StageLayerImage::pixels() const {
  cairo_surface_t* surface = renderer_->surface();
  if (!surface) return {};
  cairo_surface_flush(surface);
  return {cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
          cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
}

}  // namespace qv
