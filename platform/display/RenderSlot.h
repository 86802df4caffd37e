#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"

namespace qv {

// Rasterised content the renderer keeps for an object (defined by the renderer).
class RenderCache {
 public:
  virtual ~RenderCache() = default;
};

// What the screen renderer remembers of an object between frames. The display list only stores it
// (and forgets it when the object leaves the stage), so an idle frame can skip the whole tree.
struct RenderSlot {
  Rect drawnBounds;                           // device pixels the subtree covered when last drawn
  Matrix world;                               // device transform when last drawn
  bool onScreen = false;                      // drawnBounds and world are valid
  std::unique_ptr<RenderCache> contentCache;  // the object's own content (shape, text)
  std::unique_ptr<RenderCache> groupCache;    // the whole subtree (filters, masks, cacheAsBitmap)
};

// Kinds of change, as the renderer needs to tell them apart.
namespace Dirty {
constexpr std::uint8_t kTransform = 1;   // position, scale or rotation
constexpr std::uint8_t kContent = 2;     // the object's own drawing
constexpr std::uint8_t kAppearance = 4;  // alpha, visibility, colour transform, stacking order
constexpr std::uint8_t kLook = 8;        // filters, mask, nine-slice grid, bitmap caching
constexpr std::uint8_t kChildren = 16;   // something below changed
constexpr std::uint8_t kSelf = kTransform | kContent | kAppearance | kLook;
}  // namespace Dirty

}  // namespace qv
