#pragma once

#include "threeD/tutorial/TutorialHelper3D.h"

namespace qv {

class Mesh;

// The swipe pointer: a captioned finger that presses on a card and slides the way the card has
// to be swiped while an arrow fades in under it (named for the zone it goes to: the buff zone
// toward -x, the dismiss zone diagonally toward +x and +z, anything else toward +z), in a 4.5 s loop.
class TutorialSwipeHelper3D : public TutorialHelper3D {
 public:
  struct Config : TutorialHelper3D::Config {
    std::string orientation = "buff";
  };
  static constexpr double kPressSeconds = 0.75;
  static constexpr double kSlideSeconds = 2;
  static constexpr double kReturnSeconds = 1;

  static std::shared_ptr<TutorialSwipeHelper3D> create(const Config& config);
  ~TutorialSwipeHelper3D() override;

  static const std::shared_ptr<SpriteTexture>& swipeTexture();
  // One card width square, for the arrow.
  static const std::shared_ptr<Geometry>& helperSwipeGeometry();

  const std::string& orientation() const { return orientation_; }
  // Moves the arrow at once; the slide follows at the next aiming.
  void setOrientation(const std::string& orientation);
  const std::shared_ptr<Mesh>& arrowObject() const { return arrowObject_; }
  const std::shared_ptr<Mesh>& swipeArrowObject() const { return swipeArrowObject_; }
  const std::shared_ptr<Material>& helperSwipeMaterial() const { return helperSwipeMaterial_; }
  void destroy() override;

 protected:
  void initAnimation(glm::vec3 anchor) override;
  void hideAnimation() override;

 private:
  TutorialSwipeHelper3D() = default;
  glm::vec3 slide() const;

  std::shared_ptr<Material> helperSwipeMaterial_;
  std::shared_ptr<Mesh> arrowObject_;
  std::shared_ptr<Mesh> swipeArrowObject_;
  double arrowH_ = 0;
  std::string orientation_ = "buff";
};

}  // namespace qv
