/*
 * Builds the swipe pointer and its endless loop. create() hangs two meshes under one container,
 * the finger and the arrow below it, and setOrientation() places the arrow by zone code.
 * initAnimation() aims the container at an anchor and builds the timeline: the container travels
 * along x and z, the finger moves up and down inside it, and the arrow just fades. Finger textures
 * and arrow geometry are shared between pointers, while each pointer has its own arrow material
 * and disposes of it in destroy().
 */
#include "threeD/tutorial/TutorialSwipeHelper3D.h"

#include <map>

#include "game/board/ZoneId.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/objects/NodeTween.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/HelperArrow3D.h"
#include "threeD/table/objects/TablePlane.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {

constexpr double kCard = Card3D::kCardWidth;

struct Swipe {
  double turn, arrowX, arrowZ, slideX, slideZ;
};

// The arrow's offset and the slide's offset are equal in each case. A code that is neither buff
// nor dismiss takes the last line: no turn, and half a card toward +z.
Swipe swipeFor(const std::string& orientation) {
  if (orientation == ZoneId::code(ZoneKind::Buff)) return {-90, -kCard / 2, 0, -kCard / 2, 0};
  if (orientation == ZoneId::code(ZoneKind::Dismiss)) return {45, kCard / 3, kCard / 3, kCard / 3, kCard / 3};
  return {0, 0, kCard / 2, 0, kCard / 2};
}

TweenProperty alphaOf(const std::shared_ptr<Material>& material) {
  return TweenProperty::accessor(material, "alpha", &Material::alpha, &Material::setAlpha);
}

}  // namespace

const std::shared_ptr<SpriteTexture>& TutorialSwipeHelper3D::swipeTexture() {
  // One texture for desktop and one for other devices, each made at first use. A std::map keeps
  // references to its entries valid when another is added, so the returned reference holds.
  static std::map<bool, std::shared_ptr<SpriteTexture>> made;
  const bool desktop = UiContext::current().device().isDesktop();
  auto& texture = made[desktop];
  if (!texture) texture = makeFinger(desktop ? "tutorial_helper_drag" : "tutorial_helper_swipe");
  return texture;
}

const std::shared_ptr<Geometry>& TutorialSwipeHelper3D::helperSwipeGeometry() {
  static const auto shared = TablePlane::make(float(kCard), float(kCard));
  return shared;
}

std::shared_ptr<TutorialSwipeHelper3D> TutorialSwipeHelper3D::create(const Config& config) {
  auto helper = std::shared_ptr<TutorialSwipeHelper3D>(new TutorialSwipeHelper3D());
  helper->init(config, swipeTexture());
  helper->helperSwipeMaterial_ =
      Material::create({.texture = HelperArrow3D::arrowTexture()->texture(), .transparent = true});
  helper->helperSwipeMaterial_->setAlpha(kHiddenAlpha);
  helper->arrowObject_ = Mesh::create(helperGeometry(), {helper->helperMaterial_});
  helper->arrowObject_->setDrawBias(kDrawBias);
  helper->arrowObject_->setRotationAxis(0, -90);
  helper->swipeArrowObject_ = Mesh::create(helperSwipeGeometry(), {helper->helperSwipeMaterial_});
  helper->swipeArrowObject_->setDrawBias(kDrawBias);
  auto container = SceneNode::create();
  container->addChild(helper->swipeArrowObject_);
  container->addChild(helper->arrowObject_);
  helper->setNode(container);
  helper->arrowH_ = helper->height();
  // Turns and moves swipeArrowObject_, so it has to come after the meshes are made.
  helper->setOrientation(config.orientation);
  return helper;
}

TutorialSwipeHelper3D::~TutorialSwipeHelper3D() = default;

void TutorialSwipeHelper3D::setOrientation(const std::string& orientation) {
  orientation_ = orientation;
  const Swipe swipe = swipeFor(orientation_);
  swipeArrowObject_->setRotationAxis(1, float(swipe.turn));
  swipeArrowObject_->setPositionAxis(0, float(swipe.arrowX));
  swipeArrowObject_->setPositionAxis(2, float(swipe.arrowZ));
}

glm::vec3 TutorialSwipeHelper3D::slide() const {
  const Swipe swipe = swipeFor(orientation_);
  return {float(swipe.slideX), 0, float(swipe.slideZ)};
}

void TutorialSwipeHelper3D::initAnimation(glm::vec3 anchor) {
  anchor_ = anchor;
  const glm::vec3 start{anchor.x, float(anchor.y + arrowH_), anchor.z};
  const glm::vec3 target = start + slide();
  setX(start.x);
  setY(start.y);
  setZ(start.z);
  stopAnimation();
  arrowObject_->setPositionAxis(1, 0);
  // The container floats arrowH_ above the anchor, so the arrow drops by the same amount to lie at
  // the anchor's height.
  swipeArrowObject_->setPositionAxis(1, float(-arrowH_));
  helperSwipeMaterial_->setAlpha(kHiddenAlpha);
  auto node = abstractObject3d();
  auto finger = NodeTween::position(arrowObject_, 1);
  auto arrow = alphaOf(helperSwipeMaterial_);
  // These fades run beside the sequence, which does not wait for them: the fade-in lasts from 0.75
  // s to 1.75 s, within the slide, and the fade-out from 2.75 s to 3.25 s, while the finger lifts.
  auto fadeArrow = [arrow](double to, double seconds) {
    return [arrow, to, seconds] { Tween::run({arrow.to(to)}, {.duration = seconds}); };
  };
  replaceLoop(Timeline::sequence(
      {Tween::create({finger.to(-arrowH_ / 2)},
                     {.duration = kPressSeconds, .ease = Ease::sineIn, .onComplete = fadeArrow(0.99, 1)}),
       Tween::create({NodeTween::position(node, 0).to(target.x), NodeTween::position(node, 2).to(target.z)},
                     {.duration = kSlideSeconds, .onComplete = fadeArrow(kHiddenAlpha, 0.5)}),
       Tween::create({finger.to(0)}, {.duration = kPressSeconds, .ease = Ease::sineOut}),
       Tween::create({NodeTween::position(node, 0).to(start.x), NodeTween::position(node, 2).to(start.z)},
                     {.duration = kReturnSeconds})},
      {.repeat = Animation::kEndless}));
  if (shown()) helperSequence_->start();
}

void TutorialSwipeHelper3D::hideAnimation() {
  TutorialHelper3D::hideAnimation();
  // The arrow has a material of its own, so it needs this fade besides the base's.
  helperTween_->to({alphaOf(helperSwipeMaterial_).to(kHiddenAlpha)}, {.duration = kFadeSeconds});
}

void TutorialSwipeHelper3D::destroy() {
  if (destroyed()) return;
  // Keeps the object alive to the end of the call, even if the teardown drops the last other
  // reference.
  auto keep = shared_from_this();
  TablePlane::detach(arrowObject_.get());
  TablePlane::detach(swipeArrowObject_.get());
  if (helperSwipeMaterial_) helperSwipeMaterial_->dispose();
  TutorialHelper3D::destroy();
}

}  // namespace qv
