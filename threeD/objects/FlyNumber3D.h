#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Billboard;
class FlyNumber;
class Material;
class TweenGroup;

// A signed number (and an optional word) rising 2000 units and fading out over a table object,
// as a billboard drawn in front of everything else on the table; it takes itself away at the
// end. Each look is drawn once by the 2D flying number and its texture cached until
// clearTextureCache().
class FlyNumber3D : public BaseObject {
 public:
  struct Config {
    std::shared_ptr<AbstractObject> target3D;
    int duration = 0;  // seconds; 5 when not given
    double num = 0;
    std::string text;
    std::optional<double> color;
    std::string font;
    double size = 0;
    bool bold = false;
  };
  static constexpr int kDuration = 5;
  static constexpr double kDrawBias = 1'500'000;
  static constexpr double kStartHeight = 1000;
  static constexpr double kRise = 2000;
  static constexpr double kUnitsPerPixel = 25;

  static std::shared_ptr<FlyNumber3D> create(const Config& config);
  ~FlyNumber3D() override;

  // The cache key of a look: every value that changes the picture, each written with its length
  // so no two looks can share a key.
  static std::string lookKey(const Config& config);
  // Frees every cached texture (the sizes are kept); a later number draws its look again.
  static void clearTextureCache();
  static std::size_t cachedTextureCount();
  // The billboard of a picture of width x height pixels, in table units.
  static glm::vec2 billboardSize(int width, int height) {
    return {float(width * kUnitsPerPixel), float(height * kUnitsPerPixel)};
  }

  void fly();
  void destroy() override;

  const std::shared_ptr<Material>& material() const { return material_; }
  std::shared_ptr<Billboard> billboard() const;
  int duration() const { return duration_; }
  bool drewTexture() const { return flyNumber_ != nullptr; }

 private:
  FlyNumber3D() = default;
  void build(const Config& config);

  std::weak_ptr<AbstractObject> target3D_;
  int duration_ = kDuration;
  std::shared_ptr<FlyNumber> flyNumber_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<TweenGroup> tween_;
};

}  // namespace qv
