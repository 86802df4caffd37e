/*
 * Places an arrow hint around a card from a small table of directions. Creation sets up the base
 * hint first, then the orientation, which triggers align; align can be called again whenever the
 * card's pose changes.
 */
#include "threeD/table/objects/HelperArrow3D.h"

#include <map>

#include "platform/gfx3d/Material.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/HelperPictures.h"

namespace qv {

namespace {

// Where the arrow lies, in parts of dx and dz from the card's centre, with its turn; the south
// arrow sits 200 units closer so it clears the player's edge of the card.
struct Placement {
  double alongX, alongZ, shiftZ, turn;
};

// Returns null for an unknown direction; otherwise the pointer stays valid, as the table is static
// and never altered.
const Placement* placement(const std::string& orientation) {
  static const std::map<std::string, Placement> table = {
      {"n", {0, 1, 0, 0}},  {"s", {0, -1, 200, 180}},          {"w", {-1, 0, 0, -90}},
      {"e", {1, 0, 0, 90}}, {"ne", {2.0 / 3, 2.0 / 3, 0, 45}}, {"sw", {-2.0 / 3, -2.0 / 3, 0, -135}},
  };
  auto it = table.find(orientation);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

const std::shared_ptr<SpriteTexture>& HelperArrow3D::arrowTexture() {
  static const auto shared = SpriteTexture::fromBitmap(*HelperPictures::arrow(), 1, false);
  return shared;
}

std::shared_ptr<HelperArrow3D> HelperArrow3D::create(const std::shared_ptr<Card3D>& card3d,
                                                     const std::string& orientation) {
  auto arrow = std::shared_ptr<HelperArrow3D>(new HelperArrow3D());
  arrow->init(card3d, Material::create({.texture = arrowTexture()->texture(), .transparent = true}));
  arrow->setOrientation(orientation);
  return arrow;
}

void HelperArrow3D::setOrientation(const std::string& orientation) {
  orientation_ = orientation;
  align();
}

void HelperArrow3D::align() {
  auto card = card3d();
  if (!card || destroyed()) return;
  // Sets the height for every direction, and is the whole pose when the direction is unknown.
  followCard(*card);
  const Placement* place = placement(orientation_);
  if (!place) return;
  // Half of both widths puts the two edge to edge. With a card 1350 wide and an arrow 1080 wide dx
  // is 1215, so "e" shifts x by 1215 and "ne" by 810.
  const double dx = (card->width() + width()) / 2;
  const double dz = (card->depth() + depth()) / 2;
  setX(card->x() + place->alongX * dx);
  setZ(card->z() + place->alongZ * dz + place->shiftZ);
  // Replaces the card's rotation copied above, so the turn is absolute.
  setRotationY(place->turn);
}

}  // namespace qv
