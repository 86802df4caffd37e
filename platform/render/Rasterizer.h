#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// Draws display trees with cairo on a context whose matrix is the identity (device pixels).
// Vector content and text are painted once into bitmaps and reused while they do not change;
// filtered, masked and bitmap-cached subtrees are drawn into a bitmap of their own, filtered and
// masked there, and reused likewise. Objects whose device bounds miss the clip are skipped.
class Rasterizer {
 public:
  enum class CacheUse {
    Update,    // reuse caches and make new ones (the screen)
    ReadOnly,  // reuse caches that fit, make none (snapshots)
    None,
  };
  struct Options {
    CacheUse caches = CacheUse::Update;
    // The screen's remembered bounds (RenderSlot::drawnBounds) are current: skip subtrees outside the clip.
    bool cullBySlots = false;
    bool smoothBitmaps = false;
    // Drawing into a cached group's picture: the caches used here are not drawn while it is valid.
    bool nested = false;
  };

  Rasterizer(cairo_t* cr, Options options);

  // Draws the object with its own transform, looks and visibility, under a parent drawn with
  // parentWorld (device transform) and parentColor.
  void draw(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& parentColor);
  // Draws what the object shows (content and children) through world, leaving out its own looks.
  void drawContentOf(const DisplayObject& object, const Matrix& world, const ColorTransform& color);

  // The device pixels the object touches when world is its device transform, filters included.
  static Rect deviceBounds(const DisplayObject& object, const Matrix& world);
  // What the screen must redraw for the object (screenBounds) or its own content alone
  // (contentScreenBounds): the device bounds with room for a cached picture, which lands on whole
  // pixels, up to half a pixel from where world puts it.
  static Rect screenBounds(const DisplayObject& object, const Matrix& world);
  static Rect contentScreenBounds(const DisplayObject& object, const Matrix& world);
  // Whether the object is drawn through a bitmap of its own (filters, a mask, bitmap caching, or
  // nine-slice scaling, whose nine pieces are drawn once for each size).
  static bool drawsAsGroup(const DisplayObject& object);
  static bool nineSliced(const DisplayObject& object);

  // BitmapData::draw.
  static void drawInto(BitmapData& target, const DisplayObject& source, const DrawOptions& options);
  static void drawInto(BitmapData& target, const BitmapData& source, const DrawOptions& options);

 private:
  void drawTree(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& parentColor,
                bool asMask);
  void drawBody(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& color,
                bool asMask);
  void drawNineSlice(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& color,
                     bool asMask);
  void drawLayers(const DisplayObject& object, const Matrix& world, const ColorTransform& color, bool asMask);
  void drawContent(const DisplayObject& object, const Matrix& world, const ColorTransform& color,
                   bool asMask);
  void paintDirect(const DisplayObject& object, const Matrix& world, const ColorTransform& color,
                   bool asMask);
  void drawGroup(const DisplayObject& object, const Matrix& parentWorld, const ColorTransform& color);
  cairo_surface_t* renderGroup(const DisplayObject& object, const Matrix& parentWorld, const Rect& area,
                               bool kept);
  // Whether drawing what covers device, from a cache or not, leaves the clip untouched.
  bool missesClip(const Rect& device) const;

  cairo_t* cr_;
  Options options_;
  Rect clip_;
};

}  // namespace qv
