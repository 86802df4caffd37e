/*
 * Runs one pooled card mesh from its record to its picture, movement and badges. applyConfig takes
 * in the record, setupFace then chooses between the shared back and a face material of the card's
 * own, and fly and land tween the node. A duration number that arrives during an animation waits
 * for animationComplete. freePoolObject drops what belongs to the old record, and setupPoolObject
 * starts the next one on the same mesh.
 */
#include "threeD/table/objects/Card3D.h"

#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "game/card/HeroCard.h"
#include "platform/display/BitmapData.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/objects/NodeTween.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/objects/HelperArrow3D.h"
#include "threeD/table/objects/HelperCross3D.h"
#include "threeD/table/objects/NumberBadge.h"
#include "threeD/table/objects/TablePlane.h"
#include "threeD/table/objects/TableTints.h"

namespace qv {

namespace {

// The scene texture of each face: the record class's, one per code, over its cached face.
std::shared_ptr<BitmapTexture> faceTexture(const Card& card) {
  auto source = card.getCardTexture();
  return source ? source->texture : nullptr;
}

// Tweens one axis of the scale. The setter reads the whole vector and replaces a single component,
// so tweens of x and z can run together without undoing each other.
TweenProperty nodeScale(const std::shared_ptr<SceneNode>& node, int axis) {
  static const char* names[] = {"scaleX", "scaleY", "scaleZ"};
  return TweenProperty::accessor(
      node, names[axis], [axis](const SceneNode& n) { return double(n.scale()[axis]); },
      [axis](SceneNode& n, double value) {
        glm::vec3 scale = n.scale();
        scale[axis] = float(value);
        n.setScale(scale);
      });
}

}  // namespace

const std::shared_ptr<Geometry>& Card3D::cardGeometry() {
  static const auto shared = TablePlane::make(float(kCardWidth), float(cardLength()));
  return shared;
}

const std::shared_ptr<Material>& Card3D::cardBackMaterial() {
  static const auto shared = Material::create({.transparent = true});
  // Asked for on each call, so a changed downscale can bring in another texture. The material is
  // shared, so the change reaches every card that shows its back.
  auto texture = getTexture(kCardBackUrl, AppManager::settings().textureDownscale);
  if (texture && texture != shared->texture()) shared->setTexture(texture);
  return shared;
}

std::shared_ptr<Card3D> Card3D::create(const Params& config) {
  auto card = std::shared_ptr<Card3D>(new Card3D());
  card->setNode(Mesh::create(cardGeometry(), {cardBackMaterial()}));
  card->applyConfig(config);
  // Needs the record and the facedown flag that applyConfig has just set.
  card->setupFace();
  card->flyTween_ = TweenGroup::create();
  return card;
}

Card3D::~Card3D() = default;

std::shared_ptr<Card3D> Card3D::self() {
  return std::static_pointer_cast<Card3D>(shared_from_this());
}

void Card3D::applyConfig(const Params& config) {
  AnimatedObject::Config base;
  base.name = config.getString("name");
  base.x = config.getNumber("x");
  base.y = config.getNumber("y");
  base.z = config.getNumber("z");
  // Passed on only when given, which leaves the base config's own default in place otherwise.
  if (config.has("rotationY")) base.rotationY = config.getNumber("rotationY");
  base.startX = config.getNumber("startX");
  base.startY = config.getNumber("startY");
  base.startZ = config.getNumber("startZ");
  base.startRotationY = config.getNumber("startRotationY");
  base.jump = config.getBool("jump");
  AnimatedObject::applyConfig(base);
  // This can only turn a card face down; a false value changes nothing, which is why
  // setupPoolObject sets the flag itself.
  if (config.getBool("facedown")) facedown_ = true;
  // A record object wins over raw "cardData". With neither, the card keeps the record it has.
  if (auto record = config.getObject<Card>("card")) {
    card_ = record;
  } else if (auto hero = config.getObject<HeroCard>("card")) {
    card_ = hero;
  } else if (config.has("cardData")) {
    card_ = std::make_shared<Card>(config.getJson("cardData"));
  }
}

void Card3D::setupFace() {
  // Without a record, or with id 0, there is no face to show, so even setFacedown(false) ends face
  // down.
  if (!card_ || card_->id == 0) facedown_ = true;
  auto mesh = object3d();
  if (facedown_) {
    // Only the mesh's material is swapped; the face material stays until the next face, the return
    // to the pool or destroy.
    if (mesh) mesh->setMaterial(cardBackMaterial());
  } else {
    releaseFace();
    cardMaterial_ = Material::create({.texture = faceTexture(*card_), .transparent = true});
    // The new material knows nothing of the card's state, so dimming or highlighting is put on
    // again.
    applyColour();
    if (mesh) mesh->setMaterial(cardMaterial_);
  }
  if (card_) setName(card_->uid);
}

void Card3D::releaseFace() {
  if (cardMaterial_) cardMaterial_->dispose();
  cardMaterial_.reset();
}

std::shared_ptr<Material> Card3D::shownMaterial() const {
  auto mesh = object3d();
  return mesh ? mesh->material() : nullptr;
}

// The draw bias grows in step with the height, so the paint order follows each height set here.
// fly moves the node directly and does not pass through.
void Card3D::setY(double value) {
  AnimatedObject::setY(value);
  if (node_) node_->setDrawBias(kDrawBiasPerUnit * value);
}

bool Card3D::canPlay() const {
  return card_ && card_->canPlay();
}

void Card3D::setFacedown(bool value) {
  if (value != facedown_) {
    facedown_ = value;
    setupFace();
  }
  // Outside the test above, so the number goes even when the card was already face down.
  if (value) removeDurationNumber();
}

void Card3D::setDimmed(bool value) {
  if (value == dimmed_) return;
  dimmed_ = value;
  applyColour();
}

void Card3D::setHighlighted(bool value) {
  if (value == highlighted_) return;
  highlighted_ = value;
  applyColour();
}

// Highlighting wins over dimming: a card with both flags looks highlighted and turns dim again
// when the highlight ends. Without a face material the flags are just kept, and setupFace applies
// them later.
void Card3D::applyColour() {
  if (!cardMaterial_) return;
  cardMaterial_->setColourTransform(highlighted_ ? TableTints::kHighlighted
                                    : dimmed_    ? TableTints::kDimmed
                                                 : TableTints::kNeutral);
}

void Card3D::createPoolObject(const Params&) {}

void Card3D::setupPoolObject(const Params& config) {
  // Works on a copy so that defaults can be filled in; without them a reused card would keep the
  // last one's turn and side.
  Params reuse = config;
  if (!reuse.has("facedown")) reuse.set("facedown", false);
  if (!reuse.has("rotationY")) reuse.set("rotationY", 0);
  facedown_ = reuse.getBool("facedown");
  applyConfig(reuse);
  setupFace();
}

void Card3D::freePoolObject() {
  removeDurationNumber();
  // A number still waiting for the old card must not appear on the next one.
  durationNumberValue_ = 0;
  hideHelper();
  dimmed_ = highlighted_ = facedown_ = false;
  flown_ = false;
  landed_ = true;
  // Stopped, not disposed, because the next fly uses the same group.
  if (flyTween_) flyTween_->stop();
  releaseFace();
  // The face material has just been disposed, so the mesh must not go on pointing at it.
  if (auto mesh = object3d()) mesh->setMaterial(cardBackMaterial());
  card_.reset();
  removeCallbacks();
}

// Lifts, enlarges and tilts the card once; further calls do nothing until land has cleared flown_.
// A card in the middle of another animation is left alone.
void Card3D::fly() {
  if (flown_ || animating() || !AppManager::settings().allow3DEffects || !node_) return;
  flown_ = true;
  landed_ = false;
  flyTween_->stop();
  const Tween::Config config{.duration = kDuration};
  flyTween_->to(
      {NodeTween::position(node_, 1).fromTo(y(), y() + kFlyRise), nodeScale(node_, 0).fromTo(1, kFlyScale),
       nodeScale(node_, 2).fromTo(1, kFlyScale), NodeTween::rotation(node_, 0).fromTo(0, kFlyTilt)},
      config);
}

// Undoes fly, and only after it. The effects setting is not asked, so a raised card still comes
// down if effects were switched off meanwhile.
void Card3D::land() {
  if (!flown_ || landed_ || !node_) return;
  landed_ = true;
  flown_ = false;
  flyTween_->stop();
  const Tween::Config config{.duration = kDuration};
  // No start values are given, so a card caught half way up sinks from where it is.
  flyTween_->to({NodeTween::position(node_, 1).to(y()), nodeScale(node_, 0).to(1), nodeScale(node_, 2).to(1),
                 NodeTween::rotation(node_, 0).to(0)},
                config);
}

// Makes both helpers on first need and keeps them: a dimmed card gets the cross, others the arrow.
// The "n" default counts only when the arrow is made; a later call without an orientation leaves
// its direction as it was.
std::shared_ptr<CardHelper3D> Card3D::getHelper(const std::optional<std::string>& orientation) {
  if (!crossHelper_) crossHelper_ = HelperCross3D::create(self());
  if (!arrowHelper_)
    arrowHelper_ = HelperArrow3D::create(self(), orientation.value_or("n"));
  else if (orientation)
    arrowHelper_->setOrientation(*orientation);
  if (dimmed_)
    currentHelper_ = crossHelper_;
  else
    currentHelper_ = arrowHelper_;
  return currentHelper_;
}

void Card3D::showHelper(const std::shared_ptr<RenderLayer>& layer, const std::string& orientation) {
  if (!AppManager::settings().allow3DEffects || !layer || destroyed()) return;
  auto helper = getHelper(orientation);
  layer->add(helper);
  helper->show();
}

// Hides the helper chosen last but keeps the object for the next show. A second call finds none
// and does nothing.
void Card3D::hideHelper() {
  if (!currentHelper_) return;
  currentHelper_->hide();
  currentHelper_.reset();
}

void Card3D::updateDurationNumber(int value) {
  // During an animation the value is only stored, and the latest wins: 3 and then 2 in one flight
  // shows 2 at the end.
  if (animating()) {
    durationNumberValue_ = value;
    return;
  }
  if (!durationNumber_) {
    durationNumber_ =
        NumberBadge::make({.target = self(), .value = value, .maximum = card_ ? card_->duration : 0});
    if (durationNumber_) {
      durationNumber_->render();
      placeBadge();
    }
  } else {
    // An existing badge gets the new value only; its maximum stays the one it was made with.
    durationNumber_->setValue(value);
  }
}

void Card3D::removeDurationNumber() {
  if (durationNumber_) durationNumber_->close();
  durationNumber_.reset();
}

void Card3D::placeBadge() {
  if (durationNumber_) durationNumber_->place(getUINumberPosition());
}

// The badge sits at a projected screen point, so it must be placed again whenever the view or the
// card moves.
void Card3D::onViewUpdate() {
  placeBadge();
}

void Card3D::onViewFade(bool covered) {
  // Clearing the cover does not bring the number back; the next updateDurationNumber makes a new
  // one.
  if (covered) removeDurationNumber();
}

void Card3D::animationUpdate() {
  placeBadge();
}

void Card3D::animationComplete() {
  AnimatedObject::animationComplete();
  placeBadge();
  // Zero means that no number is waiting.
  if (durationNumberValue_ != 0) {
    const int value = durationNumberValue_;
    durationNumberValue_ = 0;
    updateDurationNumber(value);
    placeBadge();
  }
  durationNumberValue_ = 0;
}

// A third of the width to the left of the centre and half the depth towards negative z: a card 300
// wide and 420 deep gives an offset of (-100, 0, -210).
std::optional<glm::vec3> Card3D::numberPoint() const {
  if (!node_) return std::nullopt;
  return node_->scenePosition() + glm::vec3(float(-width() / 3), 0, float(-depth() / 2));
}

std::optional<Point> Card3D::getNumberPosition() const {
  auto point = numberPoint();
  // The result is also empty when the projection yields no point.
  return point ? convert3Dto2Dcoordinates(*point) : std::nullopt;
}

std::optional<Point> Card3D::getTutorialHelperPosition() const {
  if (!node_) return std::nullopt;
  return convert3Dto2Dcoordinates(node_->scenePosition() +
                                  glm::vec3(float(-width() / 4), 0, float(depth() / 4)));
}

std::optional<glm::vec3> Card3D::getTutorialHelperPosition3D() const {
  if (!node_) return std::nullopt;
  // A hero card is pointed at in its centre, other cards a quarter of their width to the left.
  if (std::dynamic_pointer_cast<HeroCard>(card_)) return node_->scenePosition();
  return node_->scenePosition() - glm::vec3(float(width() / 4), 0, 0);
}

void Card3D::destroy() {
  if (destroyed()) return;
  // Keeps the card alive to the end of this method, even if a step below drops the last other
  // reference.
  auto keep = shared_from_this();
  releaseFace();
  card_.reset();
  // The tweens act on the node, so they end before the base teardown.
  if (flyTween_) flyTween_->dispose();
  // hideHelper keeps both helpers for reuse, so they are destroyed here, whether shown or not.
  if (crossHelper_) crossHelper_->destroy();
  if (arrowHelper_) arrowHelper_->destroy();
  crossHelper_.reset();
  arrowHelper_.reset();
  currentHelper_.reset();
  removeDurationNumber();
  TablePlane::detach(object3d().get());
  AnimatedObject::destroy();
}

}  // namespace qv
