#pragma once

#include <vector>

#include "platform/gfx3d/BitmapView.h"
#include "platform/native/PixelRect.h"

namespace qv {

// A 2D layer's picture as the compositor takes it: premultiplied ARGB32 pixels (cairo's image
// format) and the areas that changed since the compositor last took them. The rasteriser of the
// display list provides one per display layer; the compositor knows nothing of what is drawn.
class LayerImage {
 public:
  virtual ~LayerImage() = default;
  // Valid until the image is next drawn into or resized; the compositor reads it while composing.
  virtual BitmapView pixels() const = 0;
  virtual bool hasDirtyRects() const = 0;
  // The changed areas, in the image's pixels, forgotten once taken.
  virtual std::vector<PixelRect> takeDirtyRects() = 0;
};

}  // namespace qv
