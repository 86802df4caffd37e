/*
 * Fades a flat hint picture in and out beside a card and copies the card's pose for subclasses to
 * shift. A subclass calls init first, because show and hide rely on the material and tween made
 * there. Both drive the same alpha through one tween group, so each call cancels the fade before
 * it.
 */
#include "threeD/table/objects/CardHelper3D.h"

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/TablePlane.h"

namespace qv {

CardHelper3D::~CardHelper3D() = default;

// Built on first use and shared by the hints; a square of 1350 * 0.8 = 1080 units a side.
const std::shared_ptr<Geometry>& CardHelper3D::helperGeometry() {
  static const auto shared =
      TablePlane::make(float(Card3D::kCardWidth * kSideRatio), float(Card3D::kCardWidth * kSideRatio));
  return shared;
}

void CardHelper3D::init(const std::shared_ptr<Card3D>& card3d, std::shared_ptr<Material> material) {
  card3d_ = card3d;
  material_ = std::move(material);
  material_->setAlpha(kHiddenAlpha);
  auto mesh = Mesh::create(helperGeometry(), {material_});
  mesh->setDrawBias(kDrawBias);
  setNode(mesh);
  fadeTween_ = TweenGroup::create();
}

void CardHelper3D::followCard(const Card3D& card) {
  setX(card.x());
  setY(card.y() + kLift);
  setZ(card.z());
  setRotationY(card.rotationY());
}

void CardHelper3D::show() {
  if (destroyed()) return;
  fadeTween_->stop();
  // Drops the callback a cut-off hide left behind; otherwise the end of this fade-in would take
  // the hint off its layer.
  fadeTween_->setOnComplete(nullptr);
  auto alpha = TweenProperty::accessor(material_, "alpha", &Material::alpha, &Material::setAlpha);
  fadeTween_->to({alpha.fromTo(kHiddenAlpha, kShownAlpha)}, {.duration = kFadeSeconds});
}

void CardHelper3D::hide() {
  if (destroyed()) return;
  fadeTween_->stop();
  std::weak_ptr<CardHelper3D> weak = std::static_pointer_cast<CardHelper3D>(shared_from_this());
  fadeTween_->setOnComplete([weak] {
    if (auto self = weak.lock()) self->onHide();
  });
  auto alpha = TweenProperty::accessor(material_, "alpha", &Material::alpha, &Material::setAlpha);
  // Starts from the current alpha, so hiding halfway through a fade-in does not jump to full
  // first.
  fadeTween_->to({alpha.to(kHiddenAlpha)}, {.duration = kFadeSeconds});
}

void CardHelper3D::onHide() {
  if (destroyed()) return;
  if (auto layer = this->layer()) layer->remove(shared_from_this());
}

void CardHelper3D::destroy() {
  if (destroyed()) return;
  // Holds a reference to itself until the end, as the teardown may release the last outside one.
  auto keep = shared_from_this();
  card3d_.reset();
  if (fadeTween_) fadeTween_->dispose();
  if (material_) material_->dispose();
  TablePlane::detach(object3d().get());
  BaseObject::destroy();
}

}  // namespace qv
