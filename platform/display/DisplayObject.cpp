/*
 * Holds a display object's place, look, mask and tree links, and derives matrices, bounds, hit
 * tests and event routes from them. Changes end in invalidate, which marks the object dirty, tells
 * the stage and passes the mark up through the ancestors and on to whatever a mask covers.
 * Geometry is carried by localMatrix, chained from the object up to the root. Parent and stage are
 * held as raw pointers and are handed out only after locking a weak reference, so they must be
 * cleared when the object leaves the tree.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {
// Masks invalidate what they mask, which may be masked in turn; a cycle must not recurse forever.
int maskInvalidationDepth = 0;
// The depth is counted across all objects, so a ring of masks stops after eight nested steps.
constexpr int kMaxMaskDepth = 8;

// Passing the held value as fallback makes a NaN or infinite input look unchanged, so the setter
// returns without a redraw.
double finiteOr(double value, double fallback) {
  return std::isfinite(value) ? value : fallback;
}
}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  if (mask_) mask_->maskedObject_.reset();
}

void DisplayObject::setX(double x) {
  x = finiteOr(x, x_);
  if (x == x_) return;
  x_ = x;
  invalidate(Dirty::kTransform);
}

void DisplayObject::setY(double y) {
  y = finiteOr(y, y_);
  if (y == y_) return;
  y_ = y;
  invalidate(Dirty::kTransform);
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setScaleX(double scale) {
  scale = finiteOr(scale, scaleX_);
  if (scale == scaleX_) return;
  scaleX_ = scale;
  invalidate(Dirty::kTransform);
}

void DisplayObject::setScaleY(double scale) {
  scale = finiteOr(scale, scaleY_);
  if (scale == scaleY_) return;
  scaleY_ = scale;
  invalidate(Dirty::kTransform);
}

void DisplayObject::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
  // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, and -180
  // becomes 180.
  degrees = std::fmod(finiteOr(degrees, rotation_), 360.0);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  if (degrees == rotation_) return;
  rotation_ = degrees;
  invalidate(Dirty::kTransform);
}

Matrix DisplayObject::localMatrix() const {
  // Scaling comes first, then rotation, then the move, so the object turns about its own origin
  // and x and y stay in the parent's units.
  return Matrix::scaling(scaleX_, scaleY_).concat(Matrix::rotation(rotation_)).translated(x_, y_);
}

void DisplayObject::setLocalMatrix(const Matrix& m) {
  double sx = std::hypot(m.a, m.b);
  double sy = std::hypot(m.c, m.d);
  // A negative determinant means a mirrored matrix, and the mirroring is put on the y scale. A
  // flip in x (a = -1, d = 1) thus becomes a rotation of 180 with scaleY -1. Skew cannot be kept
  // in these fields and is lost.
  if (m.a * m.d - m.b * m.c < 0) sy = -sy;
  setRotation(sx == 0 ? 0 : std::atan2(m.b, m.a) * 180 / std::numbers::pi);
  setScaleX(sx);
  setScaleY(sy);
  setPosition(m.tx, m.ty);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.concat(p->localMatrix());
  return m;
}

double DisplayObject::width() const {
  return boundsThrough(localMatrix()).width;
}
double DisplayObject::height() const {
  return boundsThrough(localMatrix()).height;
}

void DisplayObject::setWidth(double width) {
  // Scales from the unscaled width: content 50 wide set to 100 gets scaleX 2. An object without
  // width is left alone, as no scale could give it one.
  double own = localBounds().width;
  if (!(own > 0) || !std::isfinite(width)) return;
  setScaleX(width / own);
}

void DisplayObject::setHeight(double height) {
  double own = localBounds().height;
  if (!(own > 0) || !std::isfinite(height)) return;
  setScaleY(height / own);
}

void DisplayObject::setAlpha(double alpha) {
  // Unlike the position setters, a non-finite alpha becomes 0 and does not keep the old value.
  alpha = std::clamp(finiteOr(alpha, 0), 0.0, 1.0);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  invalidate(Dirty::kAppearance);
}

void DisplayObject::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  invalidate(Dirty::kAppearance);
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
  if (transform == colorTransform_) return;
  colorTransform_ = transform;
  invalidate(Dirty::kAppearance);
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform result = colorTransform_;
  result.alphaMultiplier *= alpha_;
  // Goes from the nearest parent outwards, so each ancestor acts on the result so far: alpha 0.5
  // inside alpha 0.5 gives 0.25.
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    ColorTransform own = p->colorTransform_;
    own.alphaMultiplier *= p->alpha_;
    result = result.concat(own);
  }
  return result;
}

void DisplayObject::setFilters(const FilterList& filters) {
  // The list is cloned, so editing a filter afterwards changes nothing here until it is set again.
  // There is no equality check, so each call causes a redraw.
  filters_ = cloneFilters(filters);
  invalidate(Dirty::kLook);
}

void DisplayObject::setMask(const DisplayObjectPtr& mask) {
  if (mask.get() == this || mask == mask_) return;
  if (mask_) {
    mask_->maskedObject_.reset();
    mask_->invalidate(Dirty::kAppearance);  // drawn again as an ordinary object
  }
  mask_ = mask;
  if (mask_) {
    // A mask serves one object at a time. Its previous owner loses it and is redrawn, otherwise
    // two objects would claim the mask while it pointed back to only one.
    if (auto previous = mask_->maskedObject_.lock()) {
      previous->mask_.reset();
      previous->invalidate(Dirty::kLook);
    }
    mask_->maskedObject_ = weak_from_this();
    mask_->invalidate(Dirty::kAppearance);
  }
  invalidate(Dirty::kLook);
}

void DisplayObject::setCacheAsBitmap(bool cache) {
  if (cache == cacheAsBitmap_) return;
  cacheAsBitmap_ = cache;
  invalidate(Dirty::kLook);
}

void DisplayObject::setScale9Grid(const std::optional<Rect>& grid) {
  // An empty grid is stored as no grid.
  std::optional<Rect> value = grid && !grid->isEmpty() ? grid : std::nullopt;
  if (value == scale9Grid_) return;
  scale9Grid_ = value;
  invalidate(Dirty::kLook);
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
  if (!parent_) return nullptr;
  // Locking yields null when the parent is already being destroyed, where the raw pointer alone
  // would still look valid.
  return std::dynamic_pointer_cast<DisplayObjectContainer>(parent_->weak_from_this().lock());
}

std::shared_ptr<Stage> DisplayObject::stage() const {
  if (!stage_) return nullptr;
  return std::static_pointer_cast<Stage>(stage_->weak_from_this().lock());
}

void DisplayObject::removeFromParent() {
  // Holds the object through the call, since the parent's reference may be the last one.
  auto self = weak_from_this().lock();
  if (auto container = parent(); container && self) container->removeChild(self);
}

bool DisplayObject::isDescendantOf(const DisplayObject& ancestor) const {
  for (const DisplayObject* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

Rect DisplayObject::getBounds(const DisplayObject& targetSpace) const {
  if (&targetSpace == this) return localBounds();
  // Goes up to the root and back down into the target space, so the two objects need not be
  // related beyond sharing that root.
  return boundsThrough(concatenatedMatrix().concat(targetSpace.concatenatedMatrix().inverted()));
}

Rect DisplayObject::localBounds() const {
  return boundsThrough({});
}

Rect DisplayObject::boundsThrough(const Matrix& toTarget, bool visibleOnly) const {
  Rect bounds = boundsThroughImpl(toTarget, visibleOnly);
  // An object without content reports a zero-sized box at its origin, so its position is not lost.
  // The recursive part below keeps returning a plain empty rectangle.
  if (bounds.isEmpty()) {
    Point origin = toTarget.apply(Point{0, 0});
    return {origin.x, origin.y, 0, 0};
  }
  return bounds;
}

Rect DisplayObject::boundsThroughImpl(const Matrix& toTarget, bool visibleOnly) const {
  if (visibleOnly && (!visible_ || isMask())) return {};
  Rect bounds;
  Rect content = contentBounds();
  if (!content.isEmpty()) bounds = toTarget.apply(content);
  // Each child's content is mapped straight into the target space, which avoids boxing a box again
  // at every rotated level and so gives tighter bounds.
  for (const auto& child : displayedChildren())
    bounds = bounds.united(child->boundsThroughImpl(child->localMatrix().concat(toTarget), visibleOnly));
  if (mask_ && !bounds.isEmpty()) {
    // Passes false because the visible-only test at the top returns nothing for a mask, which
    // would cut the masked object's bounds to nothing.
    bounds = bounds.intersection(mask_->boundsThroughImpl(maskToLocal().concat(toTarget), false));
  }
  return bounds;
}

Matrix DisplayObject::maskToLocal() const {
  if (!mask_) return {};
  // A mask off the display list stands where a sibling of this object would.
  if (!mask_->parent_) return mask_->localMatrix().concat(localMatrix().inverted());
  return mask_->concatenatedMatrix().concat(concatenatedMatrix().inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
  return concatenatedMatrix().apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
  return concatenatedMatrix().inverted().apply(global);
}

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
  // Without the shape flag only the box in global units is tested; with it the point is taken into
  // local units and tested down the tree.
  if (!shapeFlag) return boundsThroughImpl(concatenatedMatrix(), false).contains(globalX, globalY);
  return hitTestLocal(globalToLocal({globalX, globalY}), true, false);
}

bool DisplayObject::hitTestLocal(Point local, bool shapeFlag, bool visibleOnly) const {
  if (visibleOnly && (!visible_ || isMask())) return false;
  // A point outside the mask misses the whole subtree. The mask is tested by shape whatever the
  // caller asked for, and regardless of its own visibility.
  if (mask_ && !mask_->hitTestLocal(maskToLocal().inverted().apply(local), true, false)) return false;
  const auto children = displayedChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const auto& child = *it;
    // A mask among the children only limits what it covers and is no target itself.
    if (child->isMask()) continue;
    if (child->hitTestLocal(child->localMatrix().inverted().apply(local), shapeFlag, visibleOnly))
      return true;
  }
  return hitTestContent(local, shapeFlag);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return boundsThroughImpl(concatenatedMatrix(), false)
      .intersects(other.boundsThroughImpl(other.concatenatedMatrix(), false));
}

double DisplayObject::mouseX() const {
  // Off the stage there is no pointer position, so 0 is returned.
  if (!stage_) return 0;
  return globalToLocal(stage_->pointerPosition()).x;
}

double DisplayObject::mouseY() const {
  if (!stage_) return 0;
  return globalToLocal(stage_->pointerPosition()).y;
}

bool DisplayObject::dispatchEvent(Event& event) {
  auto self = weak_from_this().lock();  // listeners may drop the last outside reference
  // The route is collected and held before any listener runs, so a listener that moves or removes
  // objects neither changes it nor frees an ancestor midway.
  std::vector<DisplayObjectPtr> ancestors;
  for (DisplayObject* p = parent_; p; p = p->parent_)
    if (auto held = p->weak_from_this().lock()) ancestors.push_back(std::move(held));
  event.beginDispatch(this);
  // Capture runs from the root down to the parent, then the target's listeners run, and bubbling
  // goes back up. Propagation is checked between objects, so a stop takes effect before the next
  // one.
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it)
    (*it)->invokeListeners(event, true);
  if (!event.propagationStopped()) invokeListeners(event, false);
  if (event.bubbles())
    for (const auto& ancestor : ancestors) {
      if (event.propagationStopped()) break;
      ancestor->invokeListeners(event, false);
    }
  event.setCurrent(nullptr, EventPhase::None);
  return !event.isDefaultPrevented();
}

DisplayObject* DisplayObject::targetOf(const Event& event) {
  // Gives null when the target is no display object.
  return dynamic_cast<DisplayObject*>(event.target());
}
DisplayObject* DisplayObject::currentTargetOf(const Event& event) {
  return dynamic_cast<DisplayObject*>(event.currentTarget());
}

// The shape flag is ignored here: the content's box counts as its shape.
bool DisplayObject::hitTestContent(Point local, bool) const {
  return contentBounds().contains(local);
}

// The walks that update the stage and the screen state use this list, so a type that owns children
// it does not display must report them here too.
std::vector<DisplayObjectPtr> DisplayObject::ownedChildren() const {
  auto shown = displayedChildren();
  return {shown.begin(), shown.end()};
}

void DisplayObject::invalidate(std::uint8_t kind) {
  dirtyFlags_ |= kind;
  if (kind & Dirty::kContent) ++contentRevision_;
  // The subtree's own picture does not depend on its own place or opacity.
  if (kind & (Dirty::kContent | Dirty::kLook | Dirty::kChildren)) ++subtreeRevision_;
  if (stage_) stage_->noteChange();
  // Ancestors get a new subtree revision even for a mere move or fade, because their pictures
  // include this object's place and opacity although its own picture does not.
  for (DisplayObject* p = parent_; p; p = p->parent_) {
    p->dirtyFlags_ |= Dirty::kChildren;
    ++p->subtreeRevision_;
    // The change may lie deep inside a mask, in which case the masked object looks different and
    // must be redrawn as well.
    if (p->isMask() && maskInvalidationDepth < kMaxMaskDepth) {
      ++maskInvalidationDepth;
      if (auto owner = p->maskedObject_.lock()) owner->invalidate(Dirty::kLook);
      --maskInvalidationDepth;
    }
  }
  if (isMask() && maskInvalidationDepth < kMaxMaskDepth) {
    ++maskInvalidationDepth;
    if (auto owner = maskedObject_.lock()) owner->invalidate(Dirty::kLook);
    --maskInvalidationDepth;
  }
}

void DisplayObject::attachTo(DisplayObject* parent) {
  parent_ = parent;
  invalidate(Dirty::kSelf);
}

void DisplayObject::detach() {
  // The order matters: the old screen area is handed to the parent before forgetScreenRecursive
  // clears it, and the parent link is cut last because both steps above need it. Without the
  // recorded area the object's last image could stay on screen.
  if (parent_ && renderSlot_.onScreen) parent_->recordLeftDamage(renderSlot_.drawnBounds);
  if (parent_) parent_->invalidate(Dirty::kChildren);
  forgetScreenRecursive();
  parent_ = nullptr;
}

void DisplayObject::recordLeftDamage(const Rect& bounds) {
  if (!bounds.isEmpty()) leftDamage_.push_back(bounds);
}

// Clears the whole subtree, so a later detach does not report an area drawn at an earlier place.
void DisplayObject::forgetScreenRecursive() {
  renderSlot_.onScreen = false;
  renderSlot_.drawnBounds = {};
  for (const auto& child : ownedChildren()) child->forgetScreenRecursive();
}

// Sets only the pointers, down through all owned children; null takes the subtree off the stage.
void DisplayObject::setStageRecursive(Stage* stage) {
  stage_ = stage;
  for (const auto& child : ownedChildren()) child->setStageRecursive(stage);
}

}  // namespace qv
