#pragma once

#include "threeD/table/objects/CardHelper3D.h"

namespace qv {

class SpriteTexture;

// The cross on the far side of a card that cannot move, whatever direction was asked.
class HelperCross3D : public CardHelper3D {
 public:
  static std::shared_ptr<HelperCross3D> create(const std::shared_ptr<Card3D>& card3d);
  static const std::shared_ptr<SpriteTexture>& crossTexture();
  void align() override;

 private:
  HelperCross3D() = default;
};

}  // namespace qv
