#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/RenderSlot.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// A rasterised piece of an object (its content or its whole subtree) at one device scale and
// rotation. It serves any position: a move only shifts it, by whole pixels.
// The class knows every cache holding a picture, and a frame's end (sweep) lets go the pictures
// not wanted: one drawn only into another cached picture is not drawn while that one is valid,
// and past the budget those drawn longest ago go. A cache let go keeps what it has seen, and its
// next draw paints the picture again.
class SurfaceCache : public RenderCache {
 public:
  // Frames a picture drawn only into another cached picture stays undrawn before it goes: half a
  // second of motion elsewhere, so a pulse inside a window does not paint its parts at each step.
  static constexpr std::uint64_t kNestedIdleFrames = 30;
  // Past the budget only pictures undrawn for more frames than this go, the oldest first: what a
  // blink or a hover draws now and then stays, lest it be painted again each time.
  static constexpr std::uint64_t kBudgetIdleFrames = 30;

  struct Totals {
    int pictures = 0;
    std::size_t bytes = 0;
    int nestedPictures = 0;
    std::size_t nestedBytes = 0;
  };

  SurfaceCache() = default;
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;
  ~SurfaceCache() override;

  bool matches(const Matrix& world, std::uint64_t revision) const;
  // Takes the surface, painted for world with its top-left corner at device (x, y); nested when
  // drawn into another cache's picture.
  void store(cairo_surface_t* surface, int x, int y, const Matrix& world, std::uint64_t revision,
             bool nested);
  // Paints the surface where world puts it, through the colour transform.
  void paint(cairo_t* cr, const Matrix& world, const ColorTransform& color, bool nested);
  // The last transform the object was drawn with, cached or not.
  bool seenLast(const Matrix& world) const { return seen_ && world.sameLinearPart(lastSeen_); }
  void see(const Matrix& world) {
    lastSeen_ = world;
    seen_ = true;
  }
  bool built() const { return surface_ != nullptr; }
  bool nested() const { return nested_; }
  std::size_t bytes() const;
  // Lets the picture go (the next draw paints it again).
  void release();

  // Ends a frame that drew: lets go the nested pictures undrawn for long enough, then, while all
  // pictures hold more than budgetBytes, the idle ones drawn longest ago.
  static void sweep(std::size_t budgetBytes);
  static Totals totals();

  // Paints a surface at a device position through a colour transform.
  static void paintSurface(cairo_t* cr, cairo_surface_t* surface, double x, double y,
                           const ColorTransform& color);

 private:
  void drawn(bool nested);
  void link();
  void unlink();

  cairo_surface_t* surface_ = nullptr;
  int x_ = 0, y_ = 0;
  Matrix world_;
  std::uint64_t revision_ = 0;
  Matrix lastSeen_;
  bool seen_ = false;
  // Whether it was last drawn into another cache's picture, and in which frame.
  bool nested_ = false;
  std::uint64_t drawnFrame_ = 0;
  SurfaceCache* previous_ = nullptr;
  SurfaceCache* next_ = nullptr;
};

}  // namespace qv
