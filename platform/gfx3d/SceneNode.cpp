/*
 * Keeps the scene's tree and poses, and bumps the shared SceneChange counter when something
 * visible changes. A parent owns its children, while the link upwards is weak, so the two never
 * keep each other alive. Transforms and bounds are worked out by walking the tree at each call, so
 * there is no cached value to refresh after a change.
 */
#include "platform/gfx3d/SceneNode.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx3d/SceneChange.h"

namespace qv {

SceneNode::~SceneNode() = default;

void SceneNode::setPosition(glm::vec3 position) {
  // An equal value leaves the counter alone, so setting the same pose again causes no redraw.
  if (position_ == position) return;
  position_ = position;
  SceneChange::bump();
}

void SceneNode::setRotation(glm::vec3 degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  SceneChange::bump();
}

void SceneNode::setScale(glm::vec3 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  SceneChange::bump();
}

void SceneNode::setPositionAxis(int axis, float value) {
  // The axis is not checked here; it must be 0, 1 or 2.
  glm::vec3 p = position_;
  p[axis] = value;
  setPosition(p);
}

void SceneNode::setRotationAxis(int axis, float degrees) {
  glm::vec3 r = rotation_;
  r[axis] = degrees;
  setRotation(r);
}

void SceneNode::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  SceneChange::bump();
}

void SceneNode::setDrawBias(double bias) {
  if (drawBias_ == bias) return;
  drawBias_ = bias;
  SceneChange::bump();
}

void SceneNode::addChild(const std::shared_ptr<SceneNode>& child) {
  // Refusing an ancestor as a child prevents a loop, in which the upward walks of contains and
  // sceneTransform would never end.
  if (!child || child.get() == this || child->contains(*this)) return;
  if (child->parent().get() == this) return;
  child->removeFromParent();
  children_.push_back(child);
  child->parent_ = weak_from_this();
  SceneChange::bump();
}

void SceneNode::removeChild(const std::shared_ptr<SceneNode>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  (*it)->parent_.reset();
  children_.erase(it);
  SceneChange::bump();
}

void SceneNode::removeFromParent() {
  // The temporary shared pointer keeps this node alive while the parent's list drops it.
  if (auto parent = parent_.lock()) parent->removeChild(shared_from_this());
}

bool SceneNode::contains(const SceneNode& node) const {
  for (const SceneNode* at = &node; at; at = at->parent_.lock().get())
    if (at == this) return true;
  return false;
}

glm::mat4 SceneNode::localTransform() const {
  // Turned about x first, then y, then z, all about the parent's axes.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position_);
  // The matrix multiplied last acts first, so the calls run z, y, x. With x and z both at 90, the
  // point (0, 1, 0) turns about x to (0, 0, 1), and z leaves it there.
  m = glm::rotate(m, glm::radians(rotation_.z), {0, 0, 1});
  m = glm::rotate(m, glm::radians(rotation_.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(rotation_.x), {1, 0, 0});
  return glm::scale(m, scale_);
}

glm::mat4 SceneNode::sceneTransform() const {
  glm::mat4 m = localTransform();
  for (auto parent = parent_.lock(); parent; parent = parent->parent_.lock())
    m = parent->localTransform() * m;
  return m;
}

BoundingBox SceneNode::localBounds() const {
  BoundingBox box = ownBounds();
  // Hidden children count towards the box as well.
  for (const auto& child : children_) box.add(child->localBounds().transformed(child->localTransform()));
  return box;
}

BoundingBox SceneNode::sceneBounds() const {
  return localBounds().transformed(sceneTransform());
}

void SceneNode::dispose() {
  if (disposed_) return;
  disposed_ = true;
  auto keep = weak_from_this().lock();  // alive while it leaves its parent
  removeFromParent();
  auto children = std::move(children_);
  children_.clear();
  for (const auto& child : children) {
    // With the link cleared, the child's own dispose finds no parent to leave.
    child->parent_.reset();
    child->dispose();
  }
  removeAllListeners();
  SceneChange::bump();
}

}  // namespace qv
