#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Easing.h"
#include "threeD/objects/BaseObject.h"

namespace qv {

class TweenGroup;

// A table object whose pose is a target: the pose setters leave the node where it is, and align()
// brings it there from the start pose, by a 0.3 s linear move or (jump flag, or 3D effects off) at
// once. The finish callbacks run with the object at the end of every move or jump.
class AnimatedObject : public BaseObject {
 public:
  using Finish = std::function<void(const std::shared_ptr<AnimatedObject>&)>;
  struct Config : BaseObject::Config {
    Finish finishAnimate;
    double startX = 0, startY = 0, startZ = 0, startRotationY = 0;  // taken when not zero
    bool jump = false;
  };
  static constexpr double kDuration = 0.3;

  static std::shared_ptr<AnimatedObject> create(const Config& config, std::shared_ptr<SceneNode> node);
  ~AnimatedObject() override;

  void setStartX(double value) { start_.x = value; }
  void setStartY(double value) { start_.y = value; }
  void setStartZ(double value) { start_.z = value; }
  void setStartRotationX(double value) { start_.rotationX = value; }
  void setStartRotationY(double value) { start_.rotationY = value; }
  void setStartRotationZ(double value) { start_.rotationZ = value; }
  // The other object's position and three turns become the start pose.
  void setStartPosition(const AbstractObject& other);
  void setStartPosition(const Pose& pose);

  void align() override;
  void animate();
  void jump();
  void stopAnimation();
  void finishAnimate(Finish fn);
  void finishAnimate();
  void removeCallbacks() override;
  void destroyCallbacks();
  void destroy() override;

  bool animating() const { return animating_; }
  bool jumpNext() const { return jump_; }
  void setJumpNext(bool jump) { jump_ = jump; }
  double duration() const { return duration_; }
  void setDuration(double seconds) { duration_ = seconds; }
  void setEasing(Easing easing) { easing_ = easing; }
  bool atTarget() const;

 protected:
  AnimatedObject() = default;
  void applyConfig(const Config& config);
  bool posesNode() const override { return false; }
  virtual void animationUpdate() {}
  virtual void animationComplete();

 private:
  struct PoseValues {
    double x = 0, y = 0, z = 0, rotationX = 0, rotationY = 0, rotationZ = 0;
    bool operator==(const PoseValues&) const = default;
  };
  PoseValues target() const { return {x(), y(), z(), rotationX(), rotationY(), rotationZ()}; }
  void placeNode(const PoseValues& pose);

  PoseValues start_;
  bool animating_ = false;
  double duration_ = kDuration;
  std::shared_ptr<TweenGroup> tween_;
  bool jump_ = false;
  Easing easing_ = Ease::linear;
  std::shared_ptr<std::vector<Finish>> finishCallbacks_ = std::make_shared<std::vector<Finish>>();
};

}  // namespace qv
