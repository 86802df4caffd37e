#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/gfx3d/BoundingBox.h"
#include "platform/gfx3d/DrawItem.h"
#include "platform/gfx3d/Ray.h"

namespace qv {

// A node of a 3D scene: a pose (position, turns in degrees about x, then y, then z, and a scale)
// relative to its parent, children, visibility, whether pointer input picks it, and a draw-order
// bias for transparent surfaces (the higher is drawn over the lower, whatever their depths).
// Pointer3DEvents are dispatched on the node that was picked.
class SceneNode : public EventDispatcher, public std::enable_shared_from_this<SceneNode> {
 public:
  static std::shared_ptr<SceneNode> create() { return std::shared_ptr<SceneNode>(new SceneNode()); }
  ~SceneNode() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  glm::vec3 position() const { return position_; }
  void setPosition(glm::vec3 position);
  glm::vec3 rotation() const { return rotation_; }
  void setRotation(glm::vec3 degrees);
  glm::vec3 scale() const { return scale_; }
  void setScale(glm::vec3 scale);
  // One coordinate by axis index (0 x, 1 y, 2 z), for tweens.
  void setPositionAxis(int axis, float value);
  void setRotationAxis(int axis, float degrees);

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
  double drawBias() const { return drawBias_; }
  void setDrawBias(double bias);

  void addChild(const std::shared_ptr<SceneNode>& child);
  void removeChild(const std::shared_ptr<SceneNode>& child);
  void removeFromParent();
  bool contains(const SceneNode& node) const;
  const std::vector<std::shared_ptr<SceneNode>>& children() const { return children_; }
  std::shared_ptr<SceneNode> parent() const { return parent_.lock(); }

  glm::mat4 localTransform() const;
  // From this node's space to the scene's (its root's).
  glm::mat4 sceneTransform() const;
  glm::vec3 scenePosition() const { return glm::vec3(sceneTransform()[3]); }

  // The node's own extent in its own space, children left out; empty for a plain container.
  virtual BoundingBox ownBounds() const { return {}; }
  // Its own extent and its children's, in its own space.
  BoundingBox localBounds() const;
  // The same in scene space.
  BoundingBox sceneBounds() const;

  // Where the ray (in this node's space) first meets its own surface, as the ray's parameter.
  virtual std::optional<float> intersect(const Ray&) const { return std::nullopt; }
  // Appends what this node itself draws, given its scene transform.
  virtual void collectDraws(std::vector<DrawItem>&, const glm::mat4&) const {}

  // Detaches the node and disposes its children; it draws nothing afterwards.
  virtual void dispose();
  bool disposed() const { return disposed_; }

 protected:
  SceneNode() = default;

 private:
  std::string name_;
  glm::vec3 position_{0};
  glm::vec3 rotation_{0};
  glm::vec3 scale_{1};
  bool visible_ = true;
  bool mouseEnabled_ = false;
  double drawBias_ = 0;
  bool disposed_ = false;
  std::vector<std::shared_ptr<SceneNode>> children_;
  std::weak_ptr<SceneNode> parent_;
};

}  // namespace qv
