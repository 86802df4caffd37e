/*
 * Counts the ghosts in use and runs one alpha tween on the material they share. The pool calls
 * lead to take and release, where taken_ makes a ghost count once however often it is taken or
 * released. The release that brings the count to zero stops the tween.
 */
#include "threeD/table/furniture/CardGhost3D.h"

#include "core/app/AppManager.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/tween/Animation.h"
#include "platform/tween/InvitationPulse.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/table/furniture/PlaceholderPictures.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/TablePlane.h"

namespace qv {

namespace {

struct Pulse {
  int inUse = 0;
  std::shared_ptr<TweenGroup> tween;
};

Pulse& pulse() {
  static Pulse shared;
  return shared;
}

void startPulse() {
  auto& shared = pulse();
  // A running pulse goes on undisturbed when another ghost is taken. With effects off no tween is
  // made.
  if (shared.tween || !AppManager::settings().allow3DEffects) return;
  shared.tween = TweenGroup::create();
  const auto& material = CardGhost3D::ghostMaterial();
  auto alpha = TweenProperty::accessor(material, "alpha", &Material::alpha, &Material::setAlpha);
  shared.tween->to(
      {alpha.fromTo(CardGhost3D::kPulseLow, CardGhost3D::kPulseHigh)},
      {.duration = CardGhost3D::kPulseSeconds, .repeat = InvitationPulse::kRepeats, .yoyo = true});
}

void stopPulse() {
  auto& shared = pulse();
  if (shared.tween) shared.tween->dispose();
  shared.tween.reset();
  // The material is shared by every ghost of every table: a pulse stopped half way would leave the
  // next ghosts, shown without a pulse, faded.
  CardGhost3D::ghostMaterial()->setAlpha(1);
}

}  // namespace

const std::shared_ptr<Material>& CardGhost3D::ghostMaterial() {
  // Both statics are built on the first call and kept, so destroying one ghost must leave the
  // material alone.
  static const auto texture = SpriteTexture::fromBitmap(*PlaceholderPictures::ghost(), 1, false);
  static const auto shared = Material::create({.texture = texture->texture(), .transparent = true});
  return shared;
}

bool CardGhost3D::pulsing() {
  return pulse().tween != nullptr;
}

int CardGhost3D::inUse() {
  return pulse().inUse;
}

std::shared_ptr<CardGhost3D> CardGhost3D::create(const Params&) {
  auto ghost = std::shared_ptr<CardGhost3D>(new CardGhost3D());
  ghost->setNode(Mesh::create(Card3D::cardGeometry(), {ghostMaterial()}));
  return ghost;
}

CardGhost3D::~CardGhost3D() = default;

void CardGhost3D::take() {
  if (!taken_) {
    taken_ = true;
    ++pulse().inUse;
  }
  // Runs even for a ghost already taken, so the pulse can still start if effects were off the
  // first time.
  startPulse();
}

void CardGhost3D::release() {
  if (!taken_) return;
  taken_ = false;
  // With two ghosts in use the first release leaves 1 and the pulse goes on; the second leaves 0
  // and stops it.
  if (--pulse().inUse == 0) stopPulse();
}

void CardGhost3D::createPoolObject(const Params&) {
  take();
}

void CardGhost3D::setupPoolObject(const Params&) {
  take();
}

void CardGhost3D::freePoolObject() {
  release();
}

void CardGhost3D::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  release();
  // release returns early for a ghost lying unused in the pool, so the idle state is set here as
  // well.
  if (pulse().inUse == 0) stopPulse();
  TablePlane::detach(object3d().get());
  BaseObject::destroy();
}

}  // namespace qv
