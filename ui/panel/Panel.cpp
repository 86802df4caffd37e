/*
 * Ties a component to one display container and keeps the two in step. Position changes go to
 * both, render attaches the container to the layer, clean detaches it and teardown disposes it.
 * Most methods check for a missing graphic, so they can be called before one is set or after
 * teardown.
 */
#include "ui/panel/Panel.h"

#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<Panel> Panel::create(const Config& config) {
  return make<Panel>(config);
}

Panel::~Panel() = default;

void Panel::configure(const Config& config) {
  // The container exists before the keys are applied, so effects find it when they take their target.
  if (!graphic_) setGraphic(Sprite::create());
  Component::configure(config);
}

// localToGlobal gives scaled stage units; dividing by the scale turns 300 at a scale of 2 into
// 150. Without a graphic the result is 0.
double Panel::globalX() const {
  return graphic_ ? graphic_->localToGlobal({0, 0}).x / UiContext::current().scaleCoef() : 0;
}

double Panel::globalY() const {
  return graphic_ ? graphic_->localToGlobal({0, 0}).y / UiContext::current().scaleCoef() : 0;
}

void Panel::setGraphic(std::shared_ptr<DisplayObjectContainer> graphic) {
  if (graphic) ClipUtil::stopAll(*graphic);
  graphic_ = std::move(graphic);
}

void Panel::setX(double value) {
  Component::setX(value);
  if (graphic_) graphic_->setX(value);
}

void Panel::setY(double value) {
  Component::setY(value);
  if (graphic_) graphic_->setY(value);
}

void Panel::render() {
  Component::render();
  if (!graphic_ || !layer()) return;
  // Positions set before there was a graphic reached only the component, so they are applied again
  // here.
  graphic_->setPosition(x(), y());
  layer()->addChild(graphic_);
}

void Panel::show() {
  if (graphic_) graphic_->setVisible(true);
}

void Panel::hide() {
  if (graphic_) graphic_->setVisible(false);
}

void Panel::clean() {
  // The graphic is removed only if it still sits directly on this panel's layer; one that has been
  // moved to another parent stays there.
  if (graphic_ && layer() && graphic_->parentObject() == layer().get()) layer()->removeChild(graphic_);
  Component::clean();
}

std::shared_ptr<DisplayObject> Panel::effectDisplayObject() const {
  return graphic_;
}

void Panel::teardown() {
  // The graphic is disposed while the panel still holds it; after the reset, graphic() returns
  // null.
  if (graphic_) ClipUtil::disposeDisplayObject(*graphic_);
  graphic_.reset();
  Component::teardown();
}

}  // namespace qv
