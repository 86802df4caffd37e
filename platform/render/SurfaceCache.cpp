#include "platform/render/SurfaceCache.h"

#include <cairo.h>

#include <cmath>

#include "platform/render/ContextSource.h"
#include "platform/render/PixelOps.h"

namespace qv {

SurfaceCache::~SurfaceCache() {
  if (surface_) cairo_surface_destroy(surface_);
}

bool SurfaceCache::matches(const Matrix& world, std::uint64_t revision) const {
  return surface_ && revision == revision_ && world.sameLinearPart(world_);
}

void SurfaceCache::store(cairo_surface_t* surface, int x, int y, const Matrix& world,
                         std::uint64_t revision) {
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = surface;
  x_ = x;
  y_ = y;
  world_ = world;
  revision_ = revision;
  see(world);
}

void SurfaceCache::paint(cairo_t* cr, const Matrix& world, const ColorTransform& color) const {
  if (!surface_) return;
  double x = x_ + std::round(world.tx - world_.tx);
  double y = y_ + std::round(world.ty - world_.ty);
  paintSurface(cr, surface_, x, y, color);
}

void SurfaceCache::paintSurface(cairo_t* cr, cairo_surface_t* surface, double x, double y,
                                const ColorTransform& color) {
  cairo_surface_t* recoloured = color.onlyAlpha() ? nullptr : PixelOps::transformedCopy(surface, color);
  cairo_set_source_surface(cr, recoloured ? recoloured : surface, x, y);
  ContextSource::setFilter(cr, CAIRO_FILTER_NEAREST);
  double alpha = recoloured ? 1 : color.alphaMultiplier;
  if (alpha >= 1) {
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_fill(cr);
  } else {
    cairo_paint_with_alpha(cr, alpha);
  }
  if (recoloured) cairo_surface_destroy(recoloured);
}

std::size_t SurfaceCache::bytes() const {
  if (!surface_) return 0;
  return std::size_t(cairo_image_surface_get_stride(surface_)) * cairo_image_surface_get_height(surface_);
}

}  // namespace qv
