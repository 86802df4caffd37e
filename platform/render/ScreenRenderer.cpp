/*
 * Keeps a stage's picture up to date by redrawing damaged rectangles. Each renderFrame first
 * refreshes the bounds remembered in the objects' render slots and gathers damage, through collect
 * for a partial frame or update for a full one, and only then repaints each rectangle with redraw.
 * That order matters, because the drawing is told to cull by those same slots. The stage is held
 * weakly, so a frame after its end does nothing.
 */
#include "platform/render/ScreenRenderer.h"

#include <cairo.h>

#include "platform/loop/FrameDemand.h"
#include "platform/loop/Loop.h"
#include "platform/render/PixelOps.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/SurfaceCache.h"

namespace qv {

namespace {
// Objects drawn as one piece: any change inside redraws all of them.
bool drawnWhole(const DisplayObject& object) {
  // Such an object is treated as a leaf here: neither collect nor update descends into it, and its
  // bounds cover the whole subtree.
  return Rasterizer::drawsAsGroup(object);
}
}  // namespace

std::shared_ptr<ScreenRenderer> ScreenRenderer::create(const StagePtr& stage, const Config& config) {
  // The constructor is private, which rules out make_shared.
  auto renderer = std::shared_ptr<ScreenRenderer>(new ScreenRenderer(stage));
  renderer->transparentBackground_ = config.transparentBackground;
  if (config.renderEveryFrame)
    renderer->frames_ = FrameDemand::onRaisedFrame(
        Loop::main(),
        [weak = std::weak_ptr<ScreenRenderer>(renderer)] {
          // The renderer owns this subscription, so the callback holds it weakly; a strong pointer
          // would form a cycle and keep the renderer alive for good.
          if (auto self = weak.lock()) self->renderFrame();
        },
        FramePriority::kRender);
  return renderer;
}

ScreenRenderer::ScreenRenderer(const StagePtr& stage) : stage_(stage) {}

ScreenRenderer::~ScreenRenderer() {
  if (surface_) cairo_surface_destroy(surface_);
}

// Keeps the present surface while its size matches the stage. The stage must be alive, which
// renderFrame checks before calling.
void ScreenRenderer::ensureSurface() {
  auto stage = stage_.lock();
  int width = stage->stageWidth(), height = stage->stageHeight();
  if (surface_ && cairo_image_surface_get_width(surface_) == width &&
      cairo_image_surface_get_height(surface_) == height)
    return;
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = PixelOps::createSurface(width, height);
}

const std::vector<Rect>& ScreenRenderer::renderFrame() {
  // Damage and stats are emptied before any early return, so a frame that could not draw reports
  // nothing rather than the last frame's areas.
  damage_.clear();
  stats_ = {};
  auto stage = stage_.lock();
  if (!stage) return damage_.rects();
  cairo_surface_t* before = surface_;
  ensureSurface();
  if (!surface_) return damage_.rects();
  Rect whole{0, 0, double(stage->stageWidth()), double(stage->stageHeight())};
  damage_.setBounds(whole);
  bool full = stage->takeFullRedraw() || surface_ != before || std::exchange(redrawAll_, false);
  if (full) {
    // The returned bounds are not needed, as the whole stage is damaged anyway; the call is made
    // to refresh every slot it reaches.
    update(*stage, {});
    damage_.add(whole);
  } else {
    collect(*stage, {});
  }
  for (const Rect& area : damage_.rects()) redraw(area);
  // Only a frame that drew ages the pictures, so an idle screen does nothing. The pictures are
  // kept within one screen's bytes: the screen's own picture holds whatever does not change.
  if (!damage_.rects().empty()) SurfaceCache::sweep(PixelOps::bytes(surface_));
  stats_.rectangles = int(damage_.rects().size());
  stats_.pixels = damage_.area();
  return damage_.rects();
}

void ScreenRenderer::collect(DisplayObject& object, const Matrix& parentWorld) {
  ++stats_.objectsVisited;
  std::uint8_t flags = object.takeDirtyFlags();
  // Taken before the flags are tested, so areas left behind count even when the object itself has
  // no flag.
  for (const Rect& left : object.takeLeftDamage()) damage_.add(left);
  // An object without flags ends the walk of its branch. A change deeper down is found only if its
  // ancestors are flagged too.
  if (flags == 0) return;
  RenderSlot& slot = object.renderSlot();
  if ((flags & Dirty::kSelf) || drawnWhole(object)) {
    // Both the old and the new place are damaged: an object moved from x 10 to x 50 must be erased
    // at 10 and drawn at 50. Without a remembered place there is nothing to erase.
    if (slot.onScreen) damage_.add(slot.drawnBounds);
    damage_.add(update(object, parentWorld));
    return;
  }
  if (!object.visible() || object.isMask()) return;  // changes below draw nothing
  Matrix world = object.localMatrix().concat(parentWorld);
  Rect bounds = Rasterizer::contentScreenBounds(object, world);
  for (const auto& child : object.displayedChildren()) {
    collect(*child, world);
    // An unchanged child returned early from collect, so its slot still holds valid bounds from an
    // earlier frame and can be united as it is.
    if (child->renderSlot().onScreen) bounds = bounds.united(child->renderSlot().drawnBounds);
  }
  slot.drawnBounds = bounds;
  slot.world = world;
  slot.onScreen = true;
}

// Hidden objects and masks get empty bounds but still count as remembered, so showing one later
// adds no old area to erase.
Rect ScreenRenderer::update(DisplayObject& object, const Matrix& parentWorld) {
  ++stats_.objectsVisited;
  object.takeDirtyFlags();
  object.takeLeftDamage();  // inside the old bounds, which are redrawn whole
  Matrix world = object.localMatrix().concat(parentWorld);
  RenderSlot& slot = object.renderSlot();
  slot.world = world;
  slot.onScreen = true;
  Rect bounds;
  if (!object.visible() || object.isMask()) {
    bounds = {};
  } else if (drawnWhole(object)) {
    bounds = Rasterizer::screenBounds(object, world);
  } else {
    bounds = Rasterizer::contentScreenBounds(object, world);
    for (const auto& child : object.displayedChildren()) bounds = bounds.united(update(*child, world));
  }
  slot.drawnBounds = bounds;
  return bounds;
}

void ScreenRenderer::redraw(const Rect& area) {
  auto stage = stage_.lock();
  cairo_t* cr = cairo_create(surface_);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_clip(cr);
  std::uint32_t color = stage->color();
  // SOURCE replaces the old pixels. Under OVER, a fully transparent colour would leave the
  // previous picture in place.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  if (transparentBackground_)
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
  else
    cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         (color & 0xFF) / 255.0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Rasterizer rasterizer(cr, {.caches = Rasterizer::CacheUse::Update, .cullBySlots = true});
  for (const auto& child : stage->displayedChildren()) rasterizer.draw(*child, {}, {});
  cairo_destroy(cr);
  // Completes cairo's pending drawing before others read the surface's memory directly.
  cairo_surface_flush(surface_);
}

// Null until a frame has made the surface. The pixels are copied, so later frames do not alter the
// snapshot.
BitmapDataPtr ScreenRenderer::snapshot() const {
  if (!surface_) return nullptr;
  return BitmapData::adopt(PixelOps::copy(surface_), false);
}

}  // namespace qv
