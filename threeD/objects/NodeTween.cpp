/*
 * Builds the accessor pairs that let a tween read and write a single axis of a scene node's
 * position or rotation.
 */
#include "threeD/objects/NodeTween.h"

#include "platform/gfx3d/SceneNode.h"

namespace qv {

namespace {
constexpr const char* kPositionNames[3] = {"x", "y", "z"};
constexpr const char* kRotationNames[3] = {"rotationX", "rotationY", "rotationZ"};
}  // namespace

// The axis must be 0, 1 or 2, as it indexes the name table here and the node's vector at each
// read; axis 1 gives "y".
TweenProperty NodeTween::position(const std::shared_ptr<SceneNode>& node, int axis) {
  return TweenProperty::accessor(
      node, kPositionNames[axis], [axis](const SceneNode& n) { return double(n.position()[axis]); },
      [axis](SceneNode& n, double v) { n.setPositionAxis(axis, float(v)); });
}

TweenProperty NodeTween::rotation(const std::shared_ptr<SceneNode>& node, int axis) {
  return TweenProperty::accessor(
      node, kRotationNames[axis], [axis](const SceneNode& n) { return double(n.rotation()[axis]); },
      [axis](SceneNode& n, double v) { n.setRotationAxis(axis, float(v)); });
}

}  // namespace qv
