#pragma once

#include <cstdint>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/RenderSlot.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// A rasterised piece of an object (its content or its whole subtree) at one device scale and
// rotation. It serves any position: a move only shifts it, by whole pixels.
class SurfaceCache : public RenderCache {
 public:
  SurfaceCache() = default;
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;
  ~SurfaceCache() override;

  bool matches(const Matrix& world, std::uint64_t revision) const;
  // Takes the surface, painted for world with its top-left corner at device (x, y).
  void store(cairo_surface_t* surface, int x, int y, const Matrix& world, std::uint64_t revision);
  // Paints the surface where world puts it, through the colour transform.
  void paint(cairo_t* cr, const Matrix& world, const ColorTransform& color) const;
  // The last transform the object was drawn with, cached or not.
  bool seenLast(const Matrix& world) const { return seen_ && world.sameLinearPart(lastSeen_); }
  void see(const Matrix& world) {
    lastSeen_ = world;
    seen_ = true;
  }
  bool built() const { return surface_ != nullptr; }
  std::size_t bytes() const;

  // Paints a surface at a device position through a colour transform.
  static void paintSurface(cairo_t* cr, cairo_surface_t* surface, double x, double y,
                           const ColorTransform& color);

 private:
  cairo_surface_t* surface_ = nullptr;
  int x_ = 0, y_ = 0;
  Matrix world_;
  std::uint64_t revision_ = 0;
  Matrix lastSeen_;
  bool seen_ = false;
};

}  // namespace qv
