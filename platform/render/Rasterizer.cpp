/*
 * Walks a display tree and paints it on a cairo context, reusing bitmaps where it can. drawTree
 * skips an object, sends it to drawGroup or draws it through drawBody, which leads by way of
 * drawLayers to its content and then its children, back in drawTree. drawGroup has a second
 * Rasterizer draw the subtree on a separate surface, filters and masks it there, and composites it
 * with its colour. Caches sit in each object's render slot and are checked against the world
 * matrix and a revision. clip_ is kept in device pixels and drives the culling.
 */
#include "platform/render/Rasterizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/ContextSource.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/PixelOps.h"
#include "platform/render/SurfaceCache.h"

namespace qv {

namespace {
// Bitmaps kept for one object stay below this many pixels; larger ones are drawn each time.
constexpr double kMaxCachedPixels = 4096.0 * 4096.0;
// Antialiasing reaches this far past exact bounds.
constexpr double kEdge = 1;
// A cache is moved by whole pixels, so it lands up to half a pixel from the exact place; a whole
// pixel leaves room for the rounding.
constexpr double kPlacement = 1;

// The object's alpha is folded into the multiplier: alpha 0.5 with a multiplier of 0.8 gives 0.4.
ColorTransform ownColor(const DisplayObject& object) {
  ColorTransform color = object.colorTransform();
  color.alphaMultiplier *= object.alpha();
  return color;
}

// A positive alpha offset can show an object whose multiplier is 0, so both have to be spent.
bool invisible(const ColorTransform& color) {
  return color.alphaMultiplier <= 0 && color.alphaOffset <= 0;
}

cairo_matrix_t toCairo(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Null when the slot is empty and create is off, or when it holds a cache of another type.
template <class T>
T* cacheIn(std::unique_ptr<RenderCache>& slot, bool create) {
  if (!slot && create) slot = std::make_unique<T>();
  return dynamic_cast<T*>(slot.get());
}

// Each filter works on the result of the one before, so the extents add up: 4 and 6 at scale 2
// reach 20 pixels. The answer is in the Rect's width and height; its position stays 0.
Rect filterReach(const DisplayObject& object, const Matrix& world) {
  double x = 0, y = 0;
  for (const auto& filter : object.filtersView()) {
    x += filter->extentX() * world.scaleX();
    y += filter->extentY() * world.scaleY();
  }
  return {0, 0, x, y};
}

// The visible subtree's bounds through world, with the reach of its filters and of those below it
// (a bitmap of the subtree must hold its children's glows too); a mask clips the filtered picture.
Rect filteredBounds(const DisplayObject& object, const Matrix& world) {
  if (!object.visible() || object.isMask()) return {};
  Rect bounds;
  if (Rect content = object.contentBounds(); !content.isEmpty()) bounds = world.apply(content);
  for (const auto& child : object.displayedChildren())
    bounds = bounds.united(filteredBounds(*child, child->localMatrix().concat(world)));
  // Tested before the reach is added, since filters on an empty subtree have nothing to spread.
  if (bounds.isEmpty()) return {};
  Rect reach = filterReach(object, world);
  bounds = bounds.inflated(reach.width, reach.height);
  if (const auto& mask = object.mask())
    bounds = bounds.intersection(mask->boundsThrough(object.maskToLocal().concat(world)));
  return bounds;
}
}  // namespace

// The clip is read once, here. A clip set on the context later has to be matched in clip_ by hand,
// as drawNineSlice does.
Rasterizer::Rasterizer(cairo_t* cr, Options options) : cr_(cr), options_(options) {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  clip_ = Rect::fromEdges(x1, y1, x2, y2);
}

bool Rasterizer::drawsAsGroup(const DisplayObject& object) {
  return object.hasFilters() || object.mask() || object.cacheAsBitmap() || nineSliced(object);
}

// At a scale of 1 the slices would equal the plain drawing, and the cell layout needs positive
// scales, so other cases take the ordinary path.
bool Rasterizer::nineSliced(const DisplayObject& object) {
  return object.scale9Grid() && (object.scaleX() != 1 || object.scaleY() != 1) && object.scaleX() > 0 &&
         object.scaleY() > 0;
}

// Empty bounds stay empty; the margin would otherwise give an object that shows nothing a few
// pixels of its own.
Rect Rasterizer::deviceBounds(const DisplayObject& object, const Matrix& world) {
  Rect bounds = filteredBounds(object, world);
  return bounds.isEmpty() ? Rect{} : bounds.inflated(kEdge, kEdge);
}

Rect Rasterizer::screenBounds(const DisplayObject& object, const Matrix& world) {
  Rect device = deviceBounds(object, world);
  return device.isEmpty() ? device : device.inflated(kPlacement, kPlacement);
}

// Visibility, filters and masks are not looked at here; only the object's own content counts.
Rect Rasterizer::contentScreenBounds(const DisplayObject& object, const Matrix& world) {
  Rect content = object.contentBounds();
  if (content.isEmpty()) return {};
  return world.apply(content).inflated(kEdge + kPlacement, kEdge + kPlacement);
}

bool Rasterizer::missesClip(const Rect& device) const {
  return !device.inflated(kPlacement, kPlacement).intersects(clip_);
}

void Rasterizer::draw(const DisplayObject& object, const Matrix& parentWorld,
                      const ColorTransform& parentColor) {
  drawTree(object, parentWorld, parentColor, false);
}

void Rasterizer::drawContentOf(const DisplayObject& object, const Matrix& world,
                               const ColorTransform& color) {
  drawLayers(object, world, color, false);
}

void Rasterizer::drawTree(const DisplayObject& object, const Matrix& parentWorld,
                          const ColorTransform& parentColor, bool asMask) {
  if (!object.visible() || object.isMask()) return;
  // Squeezed to nothing (a scale of 0, say), nothing of it shows; drawing it anyway would put the
  // shared context in its error state and lose all that is drawn on it afterwards.
  if (!object.localMatrix().concat(parentWorld).isInvertible()) return;
  const RenderSlot& slot = object.renderSlot();
  // Drops a whole subtree by its remembered bounds. An object that is not marked onScreen is not
  // judged by them and goes on to the checks below.
  if (options_.cullBySlots && slot.onScreen && !slot.drawnBounds.intersects(clip_)) return;
  // A mask counts by its shape alone, so colours and alpha are left out and an alpha of 0 does not
  // hide it.
  ColorTransform color = asMask ? ColorTransform{} : ownColor(object).concat(parentColor);
  if (!asMask && invisible(color)) return;
  // Mask drawing goes past the groups, so filters and masks inside a mask leave its coverage as it
  // is. Nine-slice scaling still applies through drawBody.
  if (!asMask && drawsAsGroup(object))
    drawGroup(object, parentWorld, color);
  else
    drawBody(object, parentWorld, color, asMask);
}

// Takes the parent's matrix, because nine-slicing has to separate the object's own scale from its
// position and rotation; the plain path joins them at once.
void Rasterizer::drawBody(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& color,
                          bool asMask) {
  if (nineSliced(object))
    drawNineSlice(object, parentWorld, color, asMask);
  else
    drawLayers(object, object.localMatrix().concat(parentWorld), color, asMask);
}

// The corners outside the grid keep their size, the edges stretch along one axis, the centre along
// both: the subtree is drawn nine times, each time clipped to one cell and mapped onto it.
void Rasterizer::drawNineSlice(const DisplayObject& object, const Matrix& parentWorld,
                               const ColorTransform& color, bool asMask) {
  Rect bounds = object.boundsThrough({}, true);
  // The grid is cut to the drawing's bounds in the object's own units. If they share nothing,
  // there are no cells to lay out and the object is stretched as a whole.
  Rect grid = bounds.intersection(*object.scale9Grid());
  if (bounds.isEmpty() || grid.isEmpty()) {
    drawLayers(object, object.localMatrix().concat(parentWorld), color, asMask);
    return;
  }
  // Position and rotation without the scale: the cells are laid out in scaled units.
  Matrix placed = Matrix::rotation(object.rotation()).translated(object.x(), object.y()).concat(parentWorld);
  // Finds the four cell borders on one axis, before scaling (in) and after (out). Borders 0, 10,
  // 90, 100 at scale 2 give 0, 10, 190, 200: the outer parts keep their 10. At scale 0.1 the total
  // of 10 is less than both corners' 20, so shrink is 0.5 and the borders are 0, 5, 5, 10.
  auto spans = [](double start, double low, double high, double end, double scale, double out[4],
                  double in[4]) {
    in[0] = start, in[1] = low, in[2] = high, in[3] = end;
    double first = low - start, last = end - high, total = (end - start) * scale;
    double middle = total - first - last;
    if (middle < 0) {  // too small for the corners: they shrink alike
      double shrink = total / (first + last);
      first *= shrink, last *= shrink, middle = 0;
    }
    out[0] = start * scale, out[1] = out[0] + first, out[2] = out[1] + middle, out[3] = out[2] + last;
  };
  // The cells are drawn through other transforms than the screen remembers.
  bool cullBySlots = std::exchange(options_.cullBySlots, false);
  double inX[4], outX[4], inY[4], outY[4];
  spans(bounds.left(), grid.left(), grid.right(), bounds.right(), object.scaleX(), outX, inX);
  spans(bounds.top(), grid.top(), grid.bottom(), bounds.bottom(), object.scaleY(), outY, inY);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      double inWidth = inX[column + 1] - inX[column], inHeight = inY[row + 1] - inY[row];
      double outWidth = outX[column + 1] - outX[column], outHeight = outY[row + 1] - outY[row];
      // A grid that touches the bounds leaves cells without input size, and a squeezed middle has
      // no output size. Going on would divide by zero or draw through a matrix that cannot be
      // inverted.
      if (inWidth <= 0 || inHeight <= 0 || outWidth <= 0 || outHeight <= 0) continue;
      double kx = outWidth / inWidth, ky = outHeight / inHeight;
      // Scales the cell and moves its corner into place: from 10..90 to 10..190, kx is 2.25 and
      // the offset 10 - 10 * 2.25 = -12.5, so 90 lands on 190.
      Matrix cell{kx, 0, 0, ky, outX[column] - inX[column] * kx, outY[row] - inY[row] * ky};
      cairo_save(cr_);
      cairo_matrix_t m = toCairo(placed);
      cairo_set_matrix(cr_, &m);
      cairo_rectangle(cr_, outX[column], outY[row], outWidth, outHeight);
      // Cairo keeps path points in device space, so the rectangle stays where placed put it while
      // the context gets back the identity matrix the rest of the class counts on.
      cairo_identity_matrix(cr_);
      // A soft-edged cell clip leaves a faint seam where neighbouring cells meet between pixels.
      cairo_antialias_t antialias = cairo_get_antialias(cr_);
      cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
      cairo_clip(cr_);
      cairo_set_antialias(cr_, antialias);
      Rect saved = clip_;
      // clip_ has to shrink along with cairo's clip, so that missesClip can skip content that lies
      // outside this cell. Both are put back before the next one.
      clip_ = clip_.intersection(placed.apply(Rect{outX[column], outY[row], outWidth, outHeight}));
      drawLayers(object, cell.concat(placed), color, asMask);
      clip_ = saved;
      cairo_restore(cr_);
    }
  }
  // Objects drawn after this one can again be culled by their remembered bounds.
  options_.cullBySlots = cullBySlots;
}

// The content is painted first and so lies beneath the children, which follow in list order with
// later ones on top.
void Rasterizer::drawLayers(const DisplayObject& object, const Matrix& world, const ColorTransform& color,
                            bool asMask) {
  drawContent(object, world, color, asMask);
  for (const auto& child : object.displayedChildren()) drawTree(*child, world, color, asMask);
}

void Rasterizer::drawContent(const DisplayObject& object, const Matrix& world, const ColorTransform& color,
                             bool asMask) {
  Rect content = object.contentBounds();
  if (content.isEmpty()) return;
  Rect device = world.apply(content).inflated(kEdge, kEdge);
  if (missesClip(device)) return;
  // A cached picture holds the content in its own colours and is only faded when painted. Masks
  // and transforms that change more than alpha are therefore painted directly, as is content too
  // large to keep.
  bool cacheable = !asMask && object.cachesContent() && color.onlyAlpha() &&
                   options_.caches != CacheUse::None && device.area() <= kMaxCachedPixels;
  if (!cacheable) return paintDirect(object, world, color, asMask);
  auto* cache = cacheIn<SurfaceCache>(object.renderSlot().contentCache, options_.caches == CacheUse::Update);
  if (cache && cache->matches(world, object.contentRevision())) {
    cache->see(world);
    return cache->paint(cr_, world, color, options_.nested);
  }
  // A scale or rotation that changes every frame is painted directly until it holds still.
  bool worthCaching =
      cache && options_.caches == CacheUse::Update && (!cache->built() || cache->seenLast(world));
  if (!worthCaching) {
    // Notes the matrix of this drawing, so that seenLast can recognise it next time and let the
    // cache be rebuilt.
    if (cache && options_.caches == CacheUse::Update) cache->see(world);
    return paintDirect(object, world, color, asMask);
  }
  // The bitmap is placed by whole pixels, so its area is widened to them: 10.3 to 20.6 becomes 10
  // to 21, a width of 11.
  Rect area = device.roundedOut();
  cairo_surface_t* surface = PixelOps::createSurface(int(area.width), int(area.height));
  // Without a surface the content still appears, only uncached.
  if (!surface) return paintDirect(object, world, color, asMask);
  cairo_t* cr = cairo_create(surface);
  // Moves the area's corner to the surface's origin; store is given area.x and area.y to find the
  // place again.
  cairo_matrix_t m = toCairo(world.translated(-area.x, -area.y));
  cairo_set_matrix(cr, &m);
  // No colour is passed on: it is applied when the picture is painted, so a fade can reuse the
  // same bitmap.
  object.paintContent(cr, {.smoothBitmaps = options_.smoothBitmaps});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cache->store(surface, int(area.x), int(area.y), world, object.contentRevision(), options_.nested);
  cache->paint(cr_, world, color, options_.nested);
}

void Rasterizer::paintDirect(const DisplayObject& object, const Matrix& world, const ColorTransform& color,
                             bool asMask) {
  cairo_save(cr_);
  cairo_matrix_t m = toCairo(world);
  cairo_set_matrix(cr_, &m);
  object.paintContent(cr_,
                      {.colorTransform = color, .asMask = asMask, .smoothBitmaps = options_.smoothBitmaps});
  cairo_restore(cr_);
}

void Rasterizer::drawGroup(const DisplayObject& object, const Matrix& parentWorld,
                           const ColorTransform& color) {
  Matrix world = object.localMatrix().concat(parentWorld);
  Rect device = deviceBounds(object, world);
  if (device.isEmpty() || missesClip(device)) return;
  Rect area = device.roundedOut();
  bool cacheable = options_.caches != CacheUse::None && area.area() <= kMaxCachedPixels;
  // A bitmap that will not be kept can be cut to the view. One that is kept must hold the whole
  // group, because the clip may be different when it is reused.
  if (!cacheable) {
    // Only the part on view, with room for the filters to reach in from outside it.
    Rect reach = filterReach(object, world);
    area = area.intersection(clip_.inflated(reach.width + kEdge, reach.height + kEdge).roundedOut());
    if (area.isEmpty()) return;
  }
  // An existing cache is returned even when the group is not cacheable this time, which is why the
  // uses below test cacheable again.
  auto* cache =
      cacheIn<SurfaceCache>(object.renderSlot().groupCache, cacheable && options_.caches == CacheUse::Update);
  // Compared by the subtree's revision, since the picture includes the children. The colour takes
  // no part in the match because paint applies it.
  if (cacheable && cache && cache->matches(world, object.subtreeRevision()))
    return cache->paint(cr_, world, color, options_.nested);
  bool kept = cacheable && cache && options_.caches == CacheUse::Update;
  cairo_surface_t* surface = renderGroup(object, parentWorld, area, kept);
  if (!surface) return;
  if (kept) {
    // The surface passes to the cache here; only the branch that does not keep it destroys it.
    cache->store(surface, int(area.x), int(area.y), world, object.subtreeRevision(), options_.nested);
    cache->paint(cr_, world, color, options_.nested);
  } else {
    SurfaceCache::paintSurface(cr_, surface, area.x, area.y, color);
    cairo_surface_destroy(surface);
  }
}

// Returns a surface that the caller owns, with the area's corner at its origin, or null. The order
// matters: the body is drawn, the filters work on its pixels, and the mask comes last so that it
// also trims what the filters added.
cairo_surface_t* Rasterizer::renderGroup(const DisplayObject& object, const Matrix& parentWorld,
                                         const Rect& area, bool kept) {
  cairo_surface_t* surface = PixelOps::createSurface(int(area.width), int(area.height));
  if (!surface) return nullptr;
  Matrix shift = Matrix::translation(-area.x, -area.y);
  // The shift comes last in the chain and so counts in device pixels, whatever scale or rotation
  // the parent has.
  Matrix shiftedParent = parentWorld.concat(shift);
  cairo_t* cr = cairo_create(surface);
  // cullBySlots stays off, since the remembered bounds are in screen pixels and this surface has
  // its own origin. nested stays on for all that is drawn below a kept group.
  Rasterizer inner(cr, {.caches = options_.caches,
                        .smoothBitmaps = options_.smoothBitmaps,
                        .nested = kept || options_.nested});
  // Calls drawBody because drawTree would find the same group again and recurse without end. The
  // colour is left neutral: the caller applies it to the finished picture, so overlapping children
  // fade as one.
  inner.drawBody(object, shiftedParent, {}, false);
  Matrix world = object.localMatrix().concat(parentWorld);
  if (object.hasFilters()) {
    cairo_surface_flush(surface);
    FilterEffects::apply(surface, object.filtersView(), world.scaleX(), world.scaleY());
  }
  if (const auto& mask = object.mask()) {
    cairo_surface_t* coverage = PixelOps::createSurface(int(area.width), int(area.height));
    if (coverage) {
      cairo_t* maskCr = cairo_create(coverage);
      Rasterizer maskPainter(maskCr, {.caches = CacheUse::None});
      // Goes straight to drawLayers, as drawTree turns away objects that serve as masks. The
      // matrix runs from the mask through the masked object's space to this surface.
      maskPainter.drawLayers(*mask, object.maskToLocal().concat(world).concat(shift), {}, true);
      cairo_destroy(maskCr);
      // DEST_IN multiplies the group's pixels by the coverage's alpha: a channel of 200 under a
      // coverage of 128 becomes about 100, and it is cleared where the coverage is empty.
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
      cairo_set_source_surface(cr, coverage, 0, 0);
      cairo_paint(cr);
      cairo_surface_destroy(coverage);
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void Rasterizer::drawInto(BitmapData& target, const DisplayObject& source, const DrawOptions& options) {
  if (!target.surface()) return;
  cairo_t* cr = cairo_create(target.surface());
  // The clip has to be set before the Rasterizer is built, because its constructor reads the clip
  // that it culls by.
  if (options.clipRect) {
    cairo_rectangle(cr, options.clipRect->x, options.clipRect->y, options.clipRect->width,
                    options.clipRect->height);
    cairo_clip(cr);
  }
  Rasterizer rasterizer(cr, {.caches = CacheUse::ReadOnly, .smoothBitmaps = options.smoothing});
  // The source's own position, alpha, visibility and filters play no part; options.matrix alone
  // places it. Its children are drawn with theirs.
  rasterizer.drawContentOf(source, options.matrix, options.colorTransform.value_or(ColorTransform{}));
  cairo_destroy(cr);
  cairo_surface_flush(target.surface());
}

void Rasterizer::drawInto(BitmapData& target, const BitmapData& source, const DrawOptions& options) {
  if (!target.surface() || !source.surface()) return;
  cairo_t* cr = cairo_create(target.surface());
  if (options.clipRect) {
    cairo_rectangle(cr, options.clipRect->x, options.clipRect->y, options.clipRect->width,
                    options.clipRect->height);
    cairo_clip(cr);
  }
  ColorTransform color = options.colorTransform.value_or(ColorTransform{});
  // Alpha alone can be applied while painting. Any other change needs a recoloured copy, which
  // already includes the alpha, so the paint below then uses 1.
  cairo_surface_t* recoloured =
      color.onlyAlpha() ? nullptr : PixelOps::transformedCopy(source.surface(), color);
  cairo_matrix_t m = toCairo(options.matrix);
  // Set after the clip above, so that clipRect is measured in the target's pixels and not in the
  // source's.
  cairo_set_matrix(cr, &m);
  cairo_set_source_surface(cr, recoloured ? recoloured : source.surface(), 0, 0);
  ContextSource::setFilter(cr, options.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, source.width(), source.height());
  // This clip goes through the matrix and narrows the first one, so painting ends at the edges of
  // the transformed bitmap.
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, recoloured ? 1 : color.alphaMultiplier);
  cairo_destroy(cr);
  if (recoloured) cairo_surface_destroy(recoloured);
  cairo_surface_flush(target.surface());
}

}  // namespace qv
