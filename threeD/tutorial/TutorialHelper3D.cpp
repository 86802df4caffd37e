/*
 * Draws, aims, animates and fades the tutorial's finger pointer. Aiming stores the target's anchor
 * and builds an endless bobbing loop for it, which runs only while the pointer is on a layer.
 * Showing adds the pointer to its layer, follows the target each frame and fades the material in;
 * hiding stops both motions, fades out and leaves the layer when the fade completes. The texture
 * and plane are shared between pointers, so destroying one must not dispose them.
 */
#include "threeD/tutorial/TutorialHelper3D.h"

#include <map>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/objects/NodeTween.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/TablePlane.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

constexpr std::uint32_t kFingerColour = 0xF2D3B0;
constexpr std::uint32_t kOutlineColour = 0x281705;
constexpr std::uint32_t kCaptionColour = 0xDFC081;
// Each new aim restarts the bobbing, so tiny movements must not trigger one.
constexpr float kFollowTolerance = 0.5f;  // table units a target moves before the pointer aims again

}  // namespace

std::shared_ptr<SpriteTexture> TutorialHelper3D::makeFinger(const std::string& captionKey) {
  // A pointing finger over a caption plate, drawn on a 150 by 200 sheet (the plane's shape).
  auto sheet = Sprite::create();
  auto& g = sheet->graphics();
  g.beginFill(kOutlineColour, 0.8);
  g.drawRoundRect(5, 150, 140, 45, 16, 16);
  g.endFill();
  g.lineStyle(3, kOutlineColour);
  g.beginFill(kFingerColour);
  g.drawRoundRect(60, 10, 30, 80, 28, 28);
  g.drawRoundRect(40, 70, 70, 70, 24, 24);
  g.endFill();
  auto caption = TextField::create();
  ClipUtil::applyText(*caption, ClipUtil::languageText(captionKey),
                      {.bold = true, .size = 18, .color = kCaptionColour});
  caption->setWidth(140);
  // Centres the text on the plate, which starts at x 5 and is 140 wide: a text 100 wide goes to 5
  // + 20 = 25.
  caption->setX(5 + (140 - caption->textWidth()) / 2);
  caption->setY(160);
  sheet->addChild(caption);
  return SpriteTexture::create(*sheet);
}

const std::shared_ptr<SpriteTexture>& TutorialHelper3D::fingerTexture() {
  static std::map<bool, std::shared_ptr<SpriteTexture>> made;
  const bool desktop = UiContext::current().device().isDesktop();
  // At most two textures are made, one per device kind, each on its first request. References into
  // a std::map stay valid when another entry is added, so returning one is fine.
  auto& texture = made[desktop];
  if (!texture) texture = makeFinger(desktop ? "tutorial_helper_click" : "tutorial_helper_tap");
  return texture;
}

const std::shared_ptr<Geometry>& TutorialHelper3D::helperGeometry() {
  static const auto shared = TablePlane::make(float(Card3D::kCardWidth * 1.5), float(Card3D::kCardWidth * 2));
  return shared;
}

std::shared_ptr<TutorialHelper3D> TutorialHelper3D::create(const Config& config) {
  auto helper = std::shared_ptr<TutorialHelper3D>(new TutorialHelper3D());
  // Comes before the mesh, which needs the material that init makes.
  helper->init(config, fingerTexture());
  auto mesh = Mesh::create(helperGeometry(), {helper->helperMaterial_});
  mesh->setDrawBias(kDrawBias);
  // The shared plane lies flat, and this quarter turn about the x axis stands it up.
  mesh->setRotationAxis(0, -90);
  helper->setNode(mesh);
  return helper;
}

TutorialHelper3D::~TutorialHelper3D() = default;

void TutorialHelper3D::init(const Config& config, const std::shared_ptr<SpriteTexture>& texture) {
  applyConfig(config);
  helperLayer_ = config.helperLayer;
  helperMaterial_ =
      Material::create({.texture = texture ? texture->texture() : nullptr, .transparent = true});
  // Starts at the hidden value, so the first show fades in instead of popping up.
  helperMaterial_->setAlpha(kHiddenAlpha);
  helperTween_ = TweenGroup::create();
}

bool TutorialHelper3D::shown() const {
  return layer() != nullptr;
}

bool TutorialHelper3D::looping() const {
  return helperSequence_ && helperSequence_->running();
}

void TutorialHelper3D::lockTarget(const std::shared_ptr<AbstractObject>& object) {
  if (!object || destroyed()) return;
  auto anchor = object->getTutorialHelperPosition3D();
  if (!anchor) return;
  // Set only once an anchor is known, so a failed aim leaves both the old target and the old
  // anchor in place.
  target_ = object;
  initAnimation(*anchor);
}

void TutorialHelper3D::followTarget() {
  auto target = target_.lock();
  auto anchor = target && !destroyed() ? target->getTutorialHelperPosition3D() : std::nullopt;
  // The distance is taken from the last aim, not the last frame, so slow drift adds up: a step of
  // 0.3 is ignored, but a second one makes 0.6 and aims again. A target that is gone or has no
  // anchor keeps the last aim.
  if (!anchor || (anchor_ && glm::distance(*anchor, *anchor_) < kFollowTolerance)) return;
  initAnimation(*anchor);
}

bool TutorialHelper3D::pointing() const {
  return shown() && !hiding_;
}

void TutorialHelper3D::replaceLoop(std::shared_ptr<Timeline> loop) {
  // Two loops must not drive the same height, so the old one is killed before it is let go.
  if (helperSequence_) helperSequence_->kill();
  helperSequence_ = std::move(loop);
}

void TutorialHelper3D::initAnimation(glm::vec3 anchor) {
  anchor_ = anchor;
  const double h = height();
  setX(anchor.x);
  setZ(anchor.z);
  // The node is placed by its centre. With the anchor at 10 and a height of 40 it starts at 30,
  // rises to 50 in 0.75 seconds and sinks back to 30 in another 0.75.
  setY(anchor.y + h / 2);
  stopAnimation();
  auto rise = NodeTween::position(abstractObject3d(), 1);
  replaceLoop(Timeline::sequence(
      {Tween::create({rise.to(anchor.y + h)}, {.duration = kStepSeconds, .ease = Ease::sineOut}),
       Tween::create({rise.to(anchor.y + h / 2)}, {.duration = kStepSeconds, .ease = Ease::sineIn})},
      {.repeat = Animation::kEndless}));
  // While hidden the loop is only prepared; show starts it through startAnimation.
  if (shown()) helperSequence_->start();
}

void TutorialHelper3D::startAnimation() {
  if (!shown()) return;
  // A stopped loop cannot go on: it is built again for the last anchor.
  if ((!helperSequence_ || helperSequence_->ended()) && anchor_) {
    initAnimation(*anchor_);
    return;
  }
  if (helperSequence_ && !helperSequence_->started()) helperSequence_->start();
}

void TutorialHelper3D::stopAnimation() {
  if (shown() && helperSequence_) helperSequence_->kill();
}

void TutorialHelper3D::show() {
  if (destroyed() || shown()) return;
  auto layer = helperLayer_.lock();
  if (!layer) return;
  hiding_ = false;
  layer->add(shared_from_this());
  // Weak, so the callback kept in following_ does not keep its own pointer alive.
  std::weak_ptr<TutorialHelper3D> weak = std::static_pointer_cast<TutorialHelper3D>(shared_from_this());
  // After the frame's tweens have moved the target, before the frame is drawn.
  following_ = Loop::main().onFrame(
      [weak] {
        if (auto self = weak.lock()) self->followTarget();
      },
      FramePriority::kTweens - 1);
  // Catches up with a target that moved while the pointer was hidden, before the fade begins.
  followTarget();
  helperTween_->stop();
  // Drops the callback left by hide, which would otherwise take the pointer off its layer when the
  // fade-in completes.
  helperTween_->setOnComplete(nullptr);
  auto alpha = TweenProperty::accessor(helperMaterial_, "alpha", &Material::alpha, &Material::setAlpha);
  helperTween_->to({alpha.to(kShownAlpha)}, {.duration = kFadeSeconds});
  startAnimation();
}

void TutorialHelper3D::hide() {
  if (destroyed() || !shown() || hiding_) return;
  hiding_ = true;
  // Following ends first: a moving target would build and start a new loop in the middle of the
  // fade.
  following_.cancel();
  helperTween_->stop();
  std::weak_ptr<TutorialHelper3D> weak = std::static_pointer_cast<TutorialHelper3D>(shared_from_this());
  helperTween_->setOnComplete([weak] {
    if (auto self = weak.lock()) self->onHide();
  });
  // Must run while the pointer is still on its layer, since stopAnimation does nothing off it.
  stopAnimation();
  hideAnimation();
}

void TutorialHelper3D::hideAnimation() {
  auto alpha = TweenProperty::accessor(helperMaterial_, "alpha", &Material::alpha, &Material::setAlpha);
  helperTween_->to({alpha.to(kHiddenAlpha)}, {.duration = kFadeSeconds});
}

void TutorialHelper3D::onHide() {
  if (destroyed()) return;
  hiding_ = false;
  if (auto layer = this->layer()) layer->remove(shared_from_this());
}

void TutorialHelper3D::destroy() {
  if (destroyed()) return;
  // Keeps the object alive to the end of the method, whatever references the steps below release.
  auto keep = shared_from_this();
  following_.cancel();
  replaceLoop(nullptr);
  if (helperTween_) helperTween_->dispose();
  if (helperMaterial_) helperMaterial_->dispose();
  // The plane is shared, so it has to leave the mesh before the base class tears the object down.
  TablePlane::detach(object3d().get());
  BaseObject::destroy();
}

}  // namespace qv
