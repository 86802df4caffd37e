/*
 * Wraps one display object as a component, writing position, size and alpha through to it and
 * remembering them here. Rendering puts the object on the component's layer, cleaning takes it
 * off, and teardown disposes it. For a transition a bitmap snapshot can stand in for the hidden
 * object, and z-ordering then works with the snapshot.
 */
#include "ui/visual/Visual.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<Visual> Visual::create(const Config& config) {
  return make<Visual>(config);
}

Visual::~Visual() = default;

void Visual::configure(const Config& config) {
  Component::configure(config);
  if (config.visual) setVisual(config.visual);
  if (config.zOrder) zOrder_ = config.zOrder;
}

void Visual::setVisual(std::shared_ptr<DisplayObject> visual) {
  // A null visual fails the cast and is stored as null, which leaves the remembered size alone.
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual))
    ClipUtil::stopAll(*container);
  visual_ = std::move(visual);
  if (!visual_) return;
  // A size of 0 means unset, so only then is the object's own size taken over.
  if (width_ == 0) width_ = visual_->width();
  if (height_ == 0) height_ = visual_->height();
}

std::shared_ptr<DisplayObject> Visual::zOrderVisual() const {
  if (transitionCache_) return transitionCache_;
  return visual_;
}

void Visual::setX(double value) {
  if (visual_) visual_->setX(value);
  x_ = value;
}

void Visual::setY(double value) {
  if (visual_) visual_->setY(value);
  y_ = value;
}

double Visual::width() const {
  if (width_ != 0) return width_;
  return visual_ ? visual_->width() : 0;
}

void Visual::setWidth(double value) {
  if (visual_) visual_->setWidth(value);
  width_ = value;
}

double Visual::height() const {
  if (height_ != 0) return height_;
  return visual_ ? visual_->height() : 0;
}

void Visual::setHeight(double value) {
  if (visual_) visual_->setHeight(value);
  height_ = value;
}

double Visual::alpha() const {
  // A stored 0 falls through to the object, which setAlpha has given the same 0.
  if (alpha_ && *alpha_ != 0) return *alpha_;
  return visual_ ? visual_->alpha() : 0;
}

void Visual::setAlpha(double value) {
  alpha_ = value;
  if (visual_) visual_->setAlpha(value);
}

void Visual::fillContainer(const std::shared_ptr<Visual>& container) {
  container_ = container;
  if (!container) return;
  setX(0);
  setY(0);
  setWidth(container->width());
  setHeight(container->height());
}

double Visual::globalX() const {
  if (!visual_) return 0;
  // Dividing by the UI scale turns global coordinates into UI units: 300 at a scale of 1.5 is 200.
  return visual_->localToGlobal({0, 0}).x / UiContext::current().scaleCoef();
}

double Visual::globalY() const {
  if (!visual_) return 0;
  return visual_->localToGlobal({0, 0}).y / UiContext::current().scaleCoef();
}

void Visual::fetchSize() {
  if (!visual_) return;
  Rect bounds = ClipUtil::getVisibleBounds(*visual_);
  // Stored directly, since setWidth would stretch the object. With no visible pixel both become 0,
  // and the getters fall back to the object's own size.
  width_ = bounds.width;
  height_ = bounds.height;
}

bool Visual::onLayer() const {
  // True only for a direct child of the layer, while isRendered also accepts deeper nesting.
  return visual_ && layer() && visual_->parentObject() == layer().get();
}

void Visual::render() {
  Component::render();
  // An object already on the layer is not added or tracked a second time.
  if (!visual_ || !layer() || onLayer()) return;
  layer()->addChild(visual_);
  if (zOrder_ >= 0) ZOrder::track(layer(), selfAs<Visual>());
}

bool Visual::isRendered() const {
  return visual_ && layer() && layer()->contains(*visual_);
}

void Visual::clean() {
  // Read before the base clean, because what follows depends on the state before it.
  bool wasRendered = rendered();
  Component::clean();
  if (!wasRendered) return;
  disposeBitmapSnapshot(false);
  if (!onLayer()) return;
  layer()->removeChild(visual_);
  if (zOrder_ >= 0) ZOrder::loose(layer(), *this);
}

void Visual::swapWithBitmapSnapshot() {
  disposeBitmapSnapshot(false);
  if (!visual_ || !layer()) return;
  double scale = UiContext::current().scaleCoef();
  if (!transitionMatrix_) transitionMatrix_ = Matrix::scaling(scale, scale);
  auto snapshot = ClipUtil::getBitmapDataSnapshotTrimmed(*visual_, *transitionMatrix_);
  // With nothing visible to draw, the object stays as it is and no snapshot stands in.
  if (!snapshot) return;
  transitionCache_ = Bitmap::create(snapshot->bitmap, true);
  // The pixels were drawn at the UI scale, so the bitmap is shrunk back: at scale 2, 100 units
  // become 200 pixels and show as 100 units again.
  transitionCache_->setScale(1 / scale);
  // The crop is in pixels and the position in units, so a crop of 30 at scale 1.5 shifts the
  // bitmap by 20 and the picture does not jump.
  transitionCache_->setPosition(x() + snapshot->crop.x / scale, y() + snapshot->crop.y / scale);
  layer()->addChild(transitionCache_);
  // Hidden but not removed, so onLayer still holds and clean can take the object off later.
  visual_->setVisible(false);
  ZOrder::order(layer());
}

void Visual::disposeBitmapSnapshot(bool showDisplayObject) {
  if (!transitionCache_) return;
  // Clearing the member first makes zOrderVisual give the real object again by the time the layer
  // is reordered below.
  auto snapshot = std::exchange(transitionCache_, nullptr);
  snapshot->removeFromParent();
  if (showDisplayObject && visual_) visual_->setVisible(true);
  if (auto pixels = snapshot->bitmapData()) pixels->dispose();
  snapshot->setBitmapData(nullptr);
  if (layer()) ZOrder::order(layer());
}

void Visual::teardown() {
  disposeBitmapSnapshot(false);
  // An earlier clean may have released the tracking already, hence the check.
  if (layer() && ZOrder::isTracked(*layer(), *this)) ZOrder::loose(layer(), *this);
  Component::teardown();
  // This empties a container or frees a bitmap's pixels, so an object given to setVisual must not
  // be used elsewhere after teardown.
  if (visual_) ClipUtil::disposeDisplayObject(*visual_);
  visual_.reset();
}

}  // namespace qv
