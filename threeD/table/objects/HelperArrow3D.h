#pragma once

#include <string>

#include "threeD/table/objects/CardHelper3D.h"

namespace qv {

class SpriteTexture;

// The arrow beside a card towards where a swipe would send it, pointing away from the card.
// Orientations: "n", "s", "w", "e", "ne", "sw"; any other lies on the card.
class HelperArrow3D : public CardHelper3D {
 public:
  static std::shared_ptr<HelperArrow3D> create(const std::shared_ptr<Card3D>& card3d,
                                               const std::string& orientation = "n");
  // The arrow picture, kept for the whole run (the tutorial pointers use it too).
  static const std::shared_ptr<SpriteTexture>& arrowTexture();

  const std::string& orientation() const { return orientation_; }
  void setOrientation(const std::string& orientation);
  void align() override;

 private:
  HelperArrow3D() = default;
  std::string orientation_ = "n";
};

}  // namespace qv
