#pragma once

#include <memory>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Card3D;
class Geometry;
class Material;
class TweenGroup;

// A move hint lying beside a card: fades in on show, fades out on hide and then takes itself off
// its layer. Its alpha stays between 0.01 and 0.99.
class CardHelper3D : public BaseObject {
 public:
  static constexpr double kSideRatio = 0.8;  // of the card's width
  static constexpr double kDrawBias = 400'000;
  static constexpr double kHiddenAlpha = 0.01;
  static constexpr double kShownAlpha = 0.99;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kLift = 100;

  ~CardHelper3D() override;
  static const std::shared_ptr<Geometry>& helperGeometry();

  void show();
  void hide();
  void destroy() override;
  const std::shared_ptr<Material>& helperMaterial() const { return material_; }

 protected:
  CardHelper3D() = default;
  // The subclass passes the material over its picture.
  void init(const std::shared_ptr<Card3D>& card3d, std::shared_ptr<Material> material);
  std::shared_ptr<Card3D> card3d() const { return card3d_.lock(); }
  // Copies the card's target pose into the marker at the marker's height.
  void followCard(const Card3D& card);

 private:
  void onHide();

  std::weak_ptr<Card3D> card3d_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<TweenGroup> fadeTween_;
};

}  // namespace qv
