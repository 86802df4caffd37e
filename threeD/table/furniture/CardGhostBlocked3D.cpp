/*
 * Builds a card-shaped mesh over one static material, made on first use. destroy detaches the mesh
 * and leaves that material alone, because later placeholders draw with it.
 */
#include "threeD/table/furniture/CardGhostBlocked3D.h"

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/table/furniture/PlaceholderPictures.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/TablePlane.h"

namespace qv {

const std::shared_ptr<Material>& CardGhostBlocked3D::blockedMaterial() {
  static const auto texture = SpriteTexture::fromBitmap(*PlaceholderPictures::blocked(), 1, false);
  static const auto shared = Material::create({.texture = texture->texture(), .transparent = true});
  return shared;
}

std::shared_ptr<CardGhostBlocked3D> CardGhostBlocked3D::create() {
  auto blocked = std::shared_ptr<CardGhostBlocked3D>(new CardGhostBlocked3D());
  // Sharing the card's geometry gives the placeholder exactly a card's outline.
  blocked->setNode(Mesh::create(Card3D::cardGeometry(), {blockedMaterial()}));
  return blocked;
}

CardGhostBlocked3D::~CardGhostBlocked3D() = default;

void CardGhostBlocked3D::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  // Comes before the base teardown, while the object still has its mesh to detach.
  TablePlane::detach(object3d().get());
  BaseObject::destroy();
}

}  // namespace qv
