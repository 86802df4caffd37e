/*
 * Lays a cross hint just past the card's far edge, keeping the x, height and rotation that
 * followCard copies.
 */
#include "threeD/table/objects/HelperCross3D.h"

#include "platform/gfx3d/Material.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/HelperPictures.h"

namespace qv {

const std::shared_ptr<SpriteTexture>& HelperCross3D::crossTexture() {
  static const auto shared = SpriteTexture::fromBitmap(*HelperPictures::cross(), 1, false);
  return shared;
}

std::shared_ptr<HelperCross3D> HelperCross3D::create(const std::shared_ptr<Card3D>& card3d) {
  auto cross = std::shared_ptr<HelperCross3D>(new HelperCross3D());
  cross->init(card3d, Material::create({.texture = crossTexture()->texture(), .transparent = true}));
  cross->align();
  return cross;
}

void HelperCross3D::align() {
  auto card = card3d();
  if (!card || destroyed()) return;
  followCard(*card);
  // Half the card's length plus half the cross, whose width serves as its depth because it is
  // square: 950.4 + 540 = 1490.4 for a cross 1080 wide.
  setZ(card->z() + Card3D::cardLength() / 2 + width() / 2);
}

}  // namespace qv
