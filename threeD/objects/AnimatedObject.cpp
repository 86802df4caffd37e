/*
 * Moves a node from a stored start pose to the target pose held by the setters. align() chooses
 * between a tween and a jump, and both finish in animationComplete(), which makes the target the
 * new start and runs the finish callbacks. A further align() then does nothing until the target or
 * the start is changed.
 */
#include "threeD/objects/AnimatedObject.h"

#include "core/app/AppManager.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "threeD/objects/NodeTween.h"

namespace qv {

std::shared_ptr<AnimatedObject> AnimatedObject::create(const Config& config,
                                                       std::shared_ptr<SceneNode> node) {
  auto object = std::shared_ptr<AnimatedObject>(new AnimatedObject());
  object->setNode(std::move(node));
  object->applyConfig(config);
  return object;
}

AnimatedObject::~AnimatedObject() = default;

// The start pose is not copied from the target: with x at 5 and no startX, the start stays at 0
// and the first align() travels from 0 to 5.
void AnimatedObject::applyConfig(const Config& config) {
  BaseObject::applyConfig(config);
  if (config.finishAnimate) finishAnimate(config.finishAnimate);
  if (config.startX != 0) start_.x = config.startX;
  if (config.startY != 0) start_.y = config.startY;
  if (config.startZ != 0) start_.z = config.startZ;
  if (config.startRotationY != 0) start_.rotationY = config.startRotationY;
  jump_ = config.jump;
}

void AnimatedObject::setStartPosition(const AbstractObject& other) {
  start_ = {other.x(), other.y(), other.z(), other.rotationX(), other.rotationY(), other.rotationZ()};
}

void AnimatedObject::setStartPosition(const Pose& pose) {
  if (pose.x) start_.x = *pose.x;
  if (pose.y) start_.y = *pose.y;
  if (pose.z) start_.z = *pose.z;
  if (pose.rotationX) start_.rotationX = *pose.rotationX;
  if (pose.rotationY) start_.rotationY = *pose.rotationY;
  if (pose.rotationZ) start_.rotationZ = *pose.rotationZ;
}

bool AnimatedObject::atTarget() const {
  // Exact comparison of doubles works because a finished move copies the target into start_ rather
  // than computing it.
  return start_ == target();
}

void AnimatedObject::align() {
  if (destroyed() || atTarget()) return;
  if (jump_ || !AppManager::settings().allow3DEffects)
    jump();
  else
    animate();
}

void AnimatedObject::placeNode(const PoseValues& pose) {
  if (!node_) return;
  node_->setPosition({float(pose.x), float(pose.y), float(pose.z)});
  node_->setRotation({float(pose.rotationX), float(pose.rotationY), float(pose.rotationZ)});
}

void AnimatedObject::animate() {
  if (animating_) stopAnimation();
  animating_ = true;
  // With nothing to move, the animation completes at once, so finish callbacks still run.
  if (!node_) {
    animationComplete();
    return;
  }
  if (!tween_) tween_ = TweenGroup::create();
  // The node may stand away from start_, for instance after setStartPosition(), so it is put there
  // first.
  placeNode(start_);
  const PoseValues to = target();
  // The object owns the tween and the tween holds these lambdas; a strong pointer in them would
  // form a cycle and keep the object alive.
  std::weak_ptr<AbstractObject> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<AnimatedObject>(weak.lock()); };
  tween_->to({NodeTween::position(node_, 0).fromTo(start_.x, to.x),
              NodeTween::position(node_, 1).fromTo(start_.y, to.y),
              NodeTween::position(node_, 2).fromTo(start_.z, to.z),
              NodeTween::rotation(node_, 0).fromTo(start_.rotationX, to.rotationX),
              NodeTween::rotation(node_, 1).fromTo(start_.rotationY, to.rotationY),
              NodeTween::rotation(node_, 2).fromTo(start_.rotationZ, to.rotationZ)},
             {.duration = duration_,
              .ease = easing_,
              .onUpdate =
                  [self] {
                    if (auto object = self(); object && !object->destroyed()) object->animationUpdate();
                  },
              .onComplete =
                  [self] {
                    // animating_ is false once stopAnimation() has run, so a late completion is
                    // ignored.
                    if (auto object = self(); object && object->animating_) object->animationComplete();
                  }});
}

void AnimatedObject::animationComplete() {
  // A finish callback may drop the last outside reference to the object.
  auto keep = shared_from_this();
  start_ = target();
  animating_ = false;
  finishAnimate();
  // A callback may have destroyed the object; its callback list is then released too.
  if (destroyed()) destroyCallbacks();
}

void AnimatedObject::jump() {
  // The jump flag serves one move only; the next align() animates again if 3D effects are on.
  jump_ = false;
  placeNode(target());
  animationComplete();
}

// Ends the move at the target rather than midway. It goes through jump(), so the finish callbacks
// run here as well.
void AnimatedObject::stopAnimation() {
  if (!animating_) return;
  if (tween_) tween_->stop();
  start_ = target();
  animating_ = false;
  jump();
}

void AnimatedObject::finishAnimate(Finish fn) {
  if (finishCallbacks_ && fn) finishCallbacks_->push_back(std::move(fn));
}

void AnimatedObject::finishAnimate() {
  if (!finishCallbacks_) return;
  auto self = std::static_pointer_cast<AnimatedObject>(shared_from_this());
  auto callbacks = *finishCallbacks_;  // a callback may add or drop callbacks
  for (const auto& fn : callbacks) fn(self);
}

void AnimatedObject::removeCallbacks() {
  BaseObject::removeCallbacks();
  if (finishCallbacks_) finishCallbacks_->clear();
}

// Unlike removeCallbacks(), which leaves an empty list to add to, this drops the list itself, and
// both forms of finishAnimate() do nothing from then on.
void AnimatedObject::destroyCallbacks() {
  finishCallbacks_.reset();
}

void AnimatedObject::destroy() {
  if (destroyed()) return;
  // The tween drives the node, so it is disposed before the base class disposes the node.
  if (tween_) tween_->dispose();
  BaseObject::destroy();
}

}  // namespace qv
