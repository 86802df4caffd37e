#pragma once

#include <array>
#include <memory>

#include "platform/gfx3d/Mesh.h"

namespace qv {

// A box mesh centred on its origin whose six faces each take their own material, in the order
// front (-z, the player's side), back (+z), top (+y), bottom (-y), left (-x), right (+x). A face
// given no material is red. The given materials stay the caller's.
class MultiMaterialCube : public Mesh {
 public:
  enum Face { kFront, kBack, kTop, kBottom, kLeft, kRight };
  static constexpr std::uint32_t kDefaultColour = 0xFF0000;
  using Materials = std::array<std::shared_ptr<Material>, 6>;

  static std::shared_ptr<MultiMaterialCube> create(float width = 100, float height = 100, float depth = 100,
                                                   Materials materials = {});

  static constexpr std::array<const char*, 6> kFaceNames = {"faceFront",  "faceBack", "faceTop",
                                                            "faceBottom", "faceLeft", "faceRight"};
  const std::shared_ptr<Material>& defaultMaterial() const { return defaultMaterial_; }
  // Frees the box's geometry and its red material; the given materials stay usable.
  void dispose() override;

 private:
  MultiMaterialCube(std::shared_ptr<Geometry> geometry, std::vector<std::shared_ptr<Material>> materials,
                    std::shared_ptr<Material> defaultMaterial)
      : Mesh(std::move(geometry), std::move(materials)), defaultMaterial_(std::move(defaultMaterial)) {}

  std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace qv
