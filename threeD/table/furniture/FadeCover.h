#pragma once

#include <memory>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;
class Animation;
class Tween;

// A black screen just in front of the camera that fades the table in and out. It starts shown
// and opaque: the table is black until its first fade-in.
class FadeCover : public BaseObject {
 public:
  static constexpr const char* kName = "fadeCover";
  static constexpr float kSide = 5000, kY = 10000, kZ = -10000;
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
