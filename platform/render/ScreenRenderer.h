#pragma once

#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/event/Subscription.h"
#include "platform/render/DamageRegion.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// Keeps a stage's picture in a bitmap of the stage's size and, each frame, redraws only the areas
// that changed: objects record their changes, and the renderer walks only the branches that have
// any, so a frame in which nothing changed costs next to nothing. The window's compositor uploads
// the damaged rectangles (damage()) after each frame. A stage has one screen renderer: the objects
// keep what it remembers of them.
class ScreenRenderer {
 public:
  struct Config {
    bool renderEveryFrame = false;  // redraw on the loop's frame (rendering priority)
    // Leave the stage's own colour out: what is under the drawn image (the 3D table) shows through
    // wherever nothing is drawn.
    bool transparentBackground = false;
  };
  struct Stats {
    int rectangles = 0;      // areas redrawn in the last frame
    double pixels = 0;       // pixels redrawn in the last frame
    int objectsVisited = 0;  // objects looked at to find the changes
  };

  static std::shared_ptr<ScreenRenderer> create(const StagePtr& stage) { return create(stage, Config{}); }
  static std::shared_ptr<ScreenRenderer> create(const StagePtr& stage, const Config& config);
  ~ScreenRenderer();
  ScreenRenderer(const ScreenRenderer&) = delete;
  ScreenRenderer& operator=(const ScreenRenderer&) = delete;

  // Redraws what changed since the last frame; returns the device rectangles redrawn.
  const std::vector<Rect>& renderFrame();
  // The next frame redraws the whole stage (the window lost its picture).
  void invalidateAll() { redrawAll_ = true; }
  const std::vector<Rect>& damage() const { return damage_.rects(); }
  const Stats& stats() const { return stats_; }
  // The stage's picture (premultiplied ARGB32, stage size), kept by the renderer.
  cairo_surface_t* surface() const { return surface_; }
  // A copy of the picture.
  BitmapDataPtr snapshot() const;

 private:
  explicit ScreenRenderer(const StagePtr& stage);
  void ensureSurface();
  bool transparentBackground_ = false;
  // Adds the damage of what changed below object and brings the remembered bounds up to date.
  void collect(DisplayObject& object, const Matrix& parentWorld);
  // Remembers the bounds of a whole subtree afresh; returns them.
  Rect update(DisplayObject& object, const Matrix& parentWorld);
  void redraw(const Rect& area);

  std::weak_ptr<Stage> stage_;
  cairo_surface_t* surface_ = nullptr;
  DamageRegion damage_;
  Stats stats_;
  bool redrawAll_ = false;
  Subscription frames_;
};

}  // namespace qv
