#pragma once

#include <memory>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;
class Animation;
class Tween;

// A black screen just in front of the camera that fades the table in and out. It starts shown
// and opaque: the table is black until its first fade-in. It stands some 3900 units ahead of the
// camera, beyond the view's near plane, and is large enough to fill the widest view from there.
class FadeCover : public BaseObject {
 public:
  static constexpr const char* kName = "fadeCover";
  static constexpr float kSide = 12500, kY = 8200, kZ = -8500;
  static constexpr double kDrawBias = 1'000'000;
  static constexpr double kFadeSeconds = 0.5;

  static std::shared_ptr<FadeCover> create();
  ~FadeCover() override;

  // The running fade, for those that wait for it; none when it is done at once.
  std::shared_ptr<Animation> fade(bool out = false);
  bool faded() const { return faded_; }
  bool visible() const;
  const std::shared_ptr<Material>& material() const { return material_; }
  void destroy() override;

 private:
  FadeCover() = default;

  std::shared_ptr<Material> material_;
  std::shared_ptr<Tween> tween_;
  bool faded_ = true;
};

}  // namespace qv
