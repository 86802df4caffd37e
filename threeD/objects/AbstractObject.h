#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "core/callbacks/CallbackManager.h"
#include "platform/display/Point.h"

namespace qv {

class Layout3D;
class RenderLayer;
class SceneNode;

// Every object on the 3D table: a name, a pose in table units and degrees, the layout that holds
// it, the render layer that shows it, named callbacks, and the projections that pin 2D widgets
// to it. Its node (a container, mesh or billboard) is made by the subclass; here the pose setters
// only store the values (layouts keep their node at the scene origin).
class AbstractObject : public std::enable_shared_from_this<AbstractObject> {
 public:
  struct Config {
    std::string name;
    double x = 0, y = 0, z = 0;                             // taken when not zero
    std::optional<double> rotationX, rotationY, rotationZ;  // taken whenever given
    NamedCallbacks callbacks;                               // one-shot
    NamedCallbacks events;                                  // persistent
  };
  // A plain pose: each value given is assigned.
  struct Pose {
    std::optional<double> x, y, z, rotationX, rotationY, rotationZ;
  };

  virtual ~AbstractObject();
  AbstractObject(const AbstractObject&) = delete;
  AbstractObject& operator=(const AbstractObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::shared_ptr<Layout3D> parent() const { return parent_.lock(); }
  void setParent(const std::shared_ptr<Layout3D>& parent) { parent_ = parent; }
  std::shared_ptr<RenderLayer> layer() const { return layer_.lock(); }
  virtual void setLayer(const std::shared_ptr<RenderLayer>& layer) { layer_ = layer; }
  CallbackManager& callbackManager() { return callbackManager_; }
  const std::shared_ptr<SceneNode>& abstractObject3d() const { return node_; }

  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }
  double rotationX() const { return rotationX_; }
  double rotationY() const { return rotationY_; }
  double rotationZ() const { return rotationZ_; }
  virtual void setX(double value) { x_ = value; }
  virtual void setY(double value) { y_ = value; }
  virtual void setZ(double value) { z_ = value; }
  virtual void setRotationX(double value) { rotationX_ = value; }
  virtual void setRotationY(double value) { rotationY_ = value; }
  virtual void setRotationZ(double value) { rotationZ_ = value; }

  // The extents of the node's bounding box, children included, along the scene's axes.
  virtual double width() const;
  virtual double height() const;
  virtual double depth() const;

  virtual void onViewUpdate() {}
  virtual void onViewFade(bool /*covered*/) {}
  // Copies x, y, z and rotationY (not the other turns).
  virtual void setPosition(const AbstractObject& other);
  void setPosition(const Pose& pose);

  // Screen points are device pixels on the stage; UI points are logical units (not-a-number
  // coordinates when the object is on no layer).
  virtual std::optional<Point> convert3Dto2Dcoordinates(glm::vec3 point) const;
  virtual std::optional<Point> getProjection() const;
  virtual std::optional<Point> getCenterProjection() const;
  virtual std::optional<Point> getTutorialHelperPosition() const { return getCenterProjection(); }
  virtual std::optional<glm::vec3> getTutorialHelperPosition3D() const;
  // The near right corner of the object's box.
  virtual std::optional<Point> getNumberPosition() const;
  Point getUIProjection() const { return toUi(getProjection()); }
  Point getUICenterProjection() const { return toUi(getCenterProjection()); }
  Point getUITutorialHelperPosition() const { return toUi(getTutorialHelperPosition()); }
  Point getUINumberPosition() const { return toUi(getNumberPosition()); }

  virtual void align() {}
  // Off its layout and layer, callbacks and node gone. Runs once.
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

 protected:
  AbstractObject() = default;
  void applyConfig(const Config& config);
  // The point getProjection shows: the pose (an animated object's target).
  glm::vec3 posePosition() const { return {float(x_), float(y_), float(z_)}; }
  static Point toUi(const std::optional<Point>& screen);

  std::shared_ptr<SceneNode> node_;

 private:
  std::string name_;
  std::weak_ptr<Layout3D> parent_;
  std::weak_ptr<RenderLayer> layer_;
  CallbackManager callbackManager_;
  double x_ = 0, y_ = 0, z_ = 0;
  double rotationX_ = 0, rotationY_ = 0, rotationZ_ = 0;
  bool destroyed_ = false;
};

}  // namespace qv
