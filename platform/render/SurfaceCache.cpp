/*
 * Holds a painted picture for reuse and decides when such pictures are dropped. store takes a
 * surface and links the cache into a global list, paint draws it shifted to a new position, and
 * both stamp it with the current frame number. sweep walks the list, releases pictures by that
 * stamp and advances the number. A cache is in the list exactly while it holds a surface, which
 * store and release keep true together.
 */
#include "platform/render/SurfaceCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/ContextSource.h"
#include "platform/render/PixelOps.h"

namespace qv {

namespace {
// The caches holding a picture, linked through themselves; drawing happens on the main thread.
SurfaceCache* holders = nullptr;
// Counts sweeps, not screen refreshes, so pictures do not age while nothing is drawn.
std::uint64_t frame = 1;
}  // namespace

SurfaceCache::~SurfaceCache() {
  release();
}

// Translation is left out of the test, since paint makes up for it; a new scale, rotation or
// revision needs a new picture.
bool SurfaceCache::matches(const Matrix& world, std::uint64_t revision) const {
  return surface_ && revision == revision_ && world.sameLinearPart(world_);
}

// Takes over the caller's reference to the surface, which must not be null: release unlinks a
// cache only when it has a surface.
void SurfaceCache::store(cairo_surface_t* surface, int x, int y, const Matrix& world, std::uint64_t revision,
                         bool nested) {
  release();
  surface_ = surface;
  link();
  x_ = x;
  y_ = y;
  world_ = world;
  revision_ = revision;
  see(world);
  drawn(nested);
}

void SurfaceCache::paint(cairo_t* cr, const Matrix& world, const ColorTransform& color, bool nested) {
  if (!surface_) return;
  drawn(nested);
  // The shift is rounded as a whole, keeping the picture on the pixel grid: painted at x_ 10 for
  // tx 5.25 and now drawn at tx 8, it moves round(2.75) = 3 pixels, to 13.
  double x = x_ + std::round(world.tx - world_.tx);
  double y = y_ + std::round(world.ty - world_.ty);
  paintSurface(cr, surface_, x, y, color);
}

void SurfaceCache::drawn(bool nested) {
  nested_ = nested;
  drawnFrame_ = frame;
}

// Can be called again without harm. The last seen transform, nesting and frame stamp stay as they
// were.
void SurfaceCache::release() {
  if (!surface_) return;
  unlink();
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
}

void SurfaceCache::link() {
  previous_ = nullptr;
  next_ = holders;
  if (holders) holders->previous_ = this;
  holders = this;
}

void SurfaceCache::unlink() {
  if (previous_)
    previous_->next_ = next_;
  else
    holders = next_;
  if (next_) next_->previous_ = previous_;
  previous_ = next_ = nullptr;
}

void SurfaceCache::sweep(std::size_t budgetBytes) {
  std::size_t total = 0;
  for (SurfaceCache* cache = holders; cache;) {
    // Read before release, which clears next_ when it unlinks the cache.
    SurfaceCache* next = cache->next_;
    // Strictly more: a nested picture last drawn in frame 100 survives the sweep of frame 130 and
    // goes in that of 131.
    if (cache->nested_ && frame - cache->drawnFrame_ > kNestedIdleFrames)
      cache->release();
    else
      total += cache->bytes();
    cache = next;
  }
  if (total > budgetBytes) {
    // Gathered first and released afterwards, because releasing changes the list being walked.
    // Recently drawn pictures are not candidates, so the total may stay above the budget.
    std::vector<SurfaceCache*> idle;
    for (SurfaceCache* cache = holders; cache; cache = cache->next_)
      if (frame - cache->drawnFrame_ > kBudgetIdleFrames) idle.push_back(cache);
    std::sort(idle.begin(), idle.end(),
              [](const SurfaceCache* a, const SurfaceCache* b) { return a->drawnFrame_ < b->drawnFrame_; });
    for (SurfaceCache* cache : idle) {
      // With a budget of 7 MiB, a total of 10 and idle pictures of 1, 3 and 2, oldest first, the
      // first two go (9, then 6) and the third stays.
      if (total <= budgetBytes) break;
      total -= cache->bytes();
      cache->release();
    }
  }
  ++frame;
}

SurfaceCache::Totals SurfaceCache::totals() {
  Totals totals;
  for (const SurfaceCache* cache = holders; cache; cache = cache->next_) {
    ++totals.pictures;
    totals.bytes += cache->bytes();
    if (cache->nested_) {
      ++totals.nestedPictures;
      totals.nestedBytes += cache->bytes();
    }
  }
  return totals;
}

void SurfaceCache::paintSurface(cairo_t* cr, cairo_surface_t* surface, double x, double y,
                                const ColorTransform& color) {
  // A pure alpha change needs no copy, as cairo can apply it while painting. Any other transform
  // is baked into a copy, alpha included, so the copy is painted at full alpha.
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
  // The context's source holds its own reference to the copy, so this drops only ours.
  if (recoloured) cairo_surface_destroy(recoloured);
}

std::size_t SurfaceCache::bytes() const {
  return PixelOps::bytes(surface_);
}

}  // namespace qv
