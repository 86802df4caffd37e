/*
 * Keeps an object's pose as plain numbers and works out where it appears on screen. A projection
 * takes a scene point through the layer's view to stage pixels, and toUi() then divides by the
 * interface scale. Sizes and the centre are read from the node, while getProjection() uses the
 * stored pose and needs only a layer with a view.
 */
#include "threeD/objects/AbstractObject.h"

#include <limits>

#include "platform/gfx3d/SceneNode.h"
#include "threeD/layout/Layout3D.h"
#include "threeD/render/RenderLayer.h"
#include "ui/base/UiContext.h"

namespace qv {

AbstractObject::~AbstractObject() = default;

// A zero x, y or z leaves the current value alone, but a rotation given as 0 is assigned. The
// setters are virtual, so a subclass's own versions run here.
void AbstractObject::applyConfig(const Config& config) {
  if (!config.name.empty()) name_ = config.name;
  if (config.x != 0) setX(config.x);
  if (config.y != 0) setY(config.y);
  if (config.z != 0) setZ(config.z);
  if (config.rotationX) setRotationX(*config.rotationX);
  if (config.rotationY) setRotationY(*config.rotationY);
  if (config.rotationZ) setRotationZ(*config.rotationZ);
  callbackManager_.setCallbacks(config.callbacks);
  callbackManager_.setEvents(config.events);
}

double AbstractObject::width() const {
  return node_ ? node_->sceneBounds().size().x : 0;
}
double AbstractObject::height() const {
  return node_ ? node_->sceneBounds().size().y : 0;
}
double AbstractObject::depth() const {
  return node_ ? node_->sceneBounds().size().z : 0;
}

void AbstractObject::setPosition(const AbstractObject& other) {
  setX(other.x());
  setY(other.y());
  setZ(other.z());
  setRotationY(other.rotationY());
}

void AbstractObject::setPosition(const Pose& pose) {
  if (pose.x) setX(*pose.x);
  if (pose.y) setY(*pose.y);
  if (pose.z) setZ(*pose.z);
  if (pose.rotationX) setRotationX(*pose.rotationX);
  if (pose.rotationY) setRotationY(*pose.rotationY);
  if (pose.rotationZ) setRotationZ(*pose.rotationZ);
}

std::optional<Point> AbstractObject::convert3Dto2Dcoordinates(glm::vec3 point) const {
  auto layer = layer_.lock();
  if (!layer || !layer->view()) return std::nullopt;
  const auto& view = *layer->view();
  auto projected = view.project(point);
  if (!projected) return std::nullopt;
  // The projected point is relative to the view, so the view's offset is added: (100, 50) in a
  // view at (20, 10) becomes (120, 60).
  return Point{projected->x + view.x(), projected->y + view.y()};
}

std::optional<Point> AbstractObject::getProjection() const {
  return convert3Dto2Dcoordinates(posePosition());
}

std::optional<Point> AbstractObject::getCenterProjection() const {
  if (!node_) return std::nullopt;
  return convert3Dto2Dcoordinates(node_->scenePosition());
}

std::optional<glm::vec3> AbstractObject::getTutorialHelperPosition3D() const {
  if (!node_) return std::nullopt;
  return node_->scenePosition();
}

std::optional<Point> AbstractObject::getNumberPosition() const {
  if (!node_) return std::nullopt;
  // Half the width towards +x and half the depth towards -z. For a node centred in its box at the
  // origin, width 4 and depth 6 give (2, 0, -3).
  glm::vec3 corner = node_->scenePosition() + glm::vec3(float(width() / 2), 0, float(-depth() / 2));
  return convert3Dto2Dcoordinates(corner);
}

Point AbstractObject::toUi(const std::optional<Point>& screen) {
  if (!screen) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  const double scale = UiContext::current().scaleCoef();
  return {screen->x / scale, screen->y / scale};
}

void AbstractObject::destroy() {
  if (destroyed_) return;
  // The layout or layer may hold the last reference, so this one keeps the object alive until the
  // end of the method.
  auto self = shared_from_this();
  if (auto parent = parent_.lock()) parent->remove(self);
  if (auto layer = layer_.lock()) layer->remove(self);
  callbackManager_.destroy();
  if (node_) node_->dispose();
  destroyed_ = true;
}

}  // namespace qv
