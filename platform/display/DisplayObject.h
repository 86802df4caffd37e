#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Filter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"
#include "platform/display/RenderSlot.h"
#include "platform/event/EventDispatcher.h"

typedef struct _cairo cairo_t;

namespace qv {

class DisplayObjectContainer;
class Stage;

using DisplayObjectPtr = std::shared_ptr<class DisplayObject>;

// The base of everything in the retained display list. Objects are shared; a parent holds its
// children and a child knows its parent only weakly. Positions are in the parent's units, rotation
// in degrees clockwise. Every change is recorded for the renderer, which redraws only what changed.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  ~DisplayObject() override;

  // Transform.
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x);
  void setY(double y);
  void setPosition(double x, double y);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double scale);
  void setScaleY(double scale);
  void setScale(double scale);
  double rotation() const { return rotation_; }  // -180..180
  void setRotation(double degrees);
  Matrix localMatrix() const;
  // Takes position, scale and rotation apart from the matrix (skew is lost).
  void setLocalMatrix(const Matrix& matrix);
  // From this object's units to the root's (the stage's) units.
  Matrix concatenatedMatrix() const;

  // Size in the parent's units (the bounds after the transform); setting one scales the object.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double width);
  virtual void setHeight(double height);

  // Looks.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // The colour transform of this object alone; alpha() multiplies on top of it.
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& transform);
  // This object's transform with its alpha, concatenated with every ancestor's.
  ColorTransform concatenatedColorTransform() const;
  FilterList filters() const { return cloneFilters(filters_); }
  const FilterList& filtersView() const { return filters_; }
  void setFilters(const FilterList& filters);
  bool hasFilters() const { return !filters_.empty(); }
  // Only the mask's filled area shows this object; the mask itself is not drawn.
  const DisplayObjectPtr& mask() const { return mask_; }
  void setMask(const DisplayObjectPtr& mask);
  bool isMask() const { return !maskedObject_.expired(); }
  std::shared_ptr<DisplayObject> maskedObject() const { return maskedObject_.lock(); }
  // Draws the subtree once into a bitmap and reuses it until something in it changes.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool cache);
  // Nine-slice scaling: when the object is scaled, the corners outside the grid keep their size, the
  // edges stretch along one axis and the centre along both.
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(const std::optional<Rect>& grid);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Place in the tree.
  std::shared_ptr<DisplayObjectContainer> parent() const;
  DisplayObject* parentObject() const { return parent_; }
  std::shared_ptr<Stage> stage() const;
  bool onStage() const { return stage_ != nullptr; }
  // Removes this object from its parent, if it has one.
  void removeFromParent();
  // This object or any object above it.
  bool isDescendantOf(const DisplayObject& ancestor) const;

  // Bounds of the whole subtree (invisible children included) in the units of targetSpace;
  // localBounds() in this object's own units. Filters do not count; masks clip.
  Rect getBounds(const DisplayObject& targetSpace) const;
  Rect localBounds() const;
  // The subtree's bounds through a matrix from this object's units (visibleOnly skips hidden objects).
  Rect boundsThrough(const Matrix& toTarget, bool visibleOnly = false) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // A point in the root's (stage's) units: inside the bounds, or with shapeFlag inside the drawn
  // shapes themselves. Hidden objects are hit too, as when asking the bounds.
  bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;
  // A point in this object's units on the subtree (shapeFlag: on the drawn shapes, else in bounds of
  // each part); visibleOnly skips hidden objects and masks. Masks clip.
  bool hitTestLocal(Point local, bool shapeFlag, bool visibleOnly) const;
  // From the mask's units to this object's.
  Matrix maskToLocal() const;
  // The pointer in this object's units (0, 0 off stage).
  double mouseX() const;
  double mouseY() const;

  // Dispatches through the display list: capture from the root down to the parent, at target,
  // then bubbling back up when the event bubbles. Returns false when the default was prevented.
  bool dispatchEvent(Event& event) override;
  // The display object an event was dispatched to, or null.
  static DisplayObject* targetOf(const Event& event);
  static DisplayObject* currentTargetOf(const Event& event);

  // For subclasses and the renderer.
  // The object's own drawing in its own units, children excluded.
  virtual Rect contentBounds() const { return {}; }
  // Whether a point in own units lies on the object's own drawing (children excluded).
  virtual bool hitTestContent(Point local, bool shapeFlag) const;
  // The children that are drawn and hit, bottom first.
  virtual std::span<const DisplayObjectPtr> displayedChildren() const { return {}; }
  // Every child object the subtree owns (button states that are not shown included).
  virtual std::vector<DisplayObjectPtr> ownedChildren() const;
  // Objects that can be the target of pointer and key events.
  virtual bool isInteractive() const { return false; }
  // Paints the object's own drawing (children excluded) in its own units on a cairo context whose
  // matrix is the object's device transform, through the colour transform (alpha included). As a
  // mask, every fill and stroke is painted opaque and the colour transform is left out.
  struct PaintOptions {
    ColorTransform colorTransform;
    bool asMask = false;
    bool smoothBitmaps = false;  // smooth scaled bitmaps even when they do not ask for it
  };
  virtual void paintContent(cairo_t* cr, const PaintOptions& options) const {
    (void)cr;
    (void)options;
  }
  // Whether the renderer keeps the painted content as a bitmap between frames (worth it for
  // vector drawings and text, not for bitmaps).
  virtual bool cachesContent() const { return false; }

  // The object's own drawing changed in a way it cannot see itself (pixels of a shared bitmap).
  void invalidateContent() { invalidate(Dirty::kContent); }
  std::uint64_t contentRevision() const { return contentRevision_; }
  std::uint64_t subtreeRevision() const { return subtreeRevision_; }
  std::uint8_t dirtyFlags() const { return dirtyFlags_; }
  std::uint8_t takeDirtyFlags() { return std::exchange(dirtyFlags_, 0); }
  RenderSlot& renderSlot() const { return renderSlot_; }
  // Screen damage the object left behind (removed children), taken by the renderer.
  std::vector<Rect> takeLeftDamage() { return std::exchange(leftDamage_, {}); }

 protected:
  DisplayObject();
  // Records a change for the renderer and for caches above.
  void invalidate(std::uint8_t kind);
  // The subtree's local bounds, visible objects only, for layout of renderers and hit areas.
  Rect visibleLocalBounds() const { return boundsThrough({}, true); }

 private:
  friend class DisplayObjectContainer;
  friend class SimpleButton;
  friend class Stage;

  void attachTo(DisplayObject* parent);
  void detach();
  void setStageRecursive(Stage* stage);
  void forgetScreenRecursive();
  void recordLeftDamage(const Rect& bounds);
  Rect boundsThroughImpl(const Matrix& toTarget, bool visibleOnly) const;

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  bool leaving_ = false;  // its parent is telling listeners it goes
  std::string name_;
  ColorTransform colorTransform_;
  FilterList filters_;
  DisplayObjectPtr mask_;
  std::weak_ptr<DisplayObject> maskedObject_;
  std::optional<Rect> scale9Grid_;

  DisplayObject* parent_ = nullptr;  // cleared by the parent when it lets go or dies
  Stage* stage_ = nullptr;           // cleared when the object leaves the stage or the stage dies

  std::uint64_t contentRevision_ = 1;
  std::uint64_t subtreeRevision_ = 1;
  std::uint8_t dirtyFlags_ = Dirty::kSelf;
  mutable RenderSlot renderSlot_;  // the renderer's, also while it draws a const tree
  std::vector<Rect> leftDamage_;
};

}  // namespace qv
