#pragma once

#include <memory>
#include <string>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;

// The environment's backdrop: a camera-facing picture far below and behind the table.
class Background3D : public BaseObject {
 public:
  struct Config : BaseObject::Config {
    std::string background;  // content path
  };
  static constexpr float kWidth = 1920 * 17, kHeight = 1200 * 17;
  static constexpr float kY = -3090, kZ = 3090;
  // Under the board, which it stands behind (see Board::kDrawBias).
  static constexpr double kDrawBias = -2;

  static std::shared_ptr<Background3D> create(const Config& config = {});
  ~Background3D() override;
  const std::shared_ptr<Material>& material() const { return material_; }
  void destroy() override;

 private:
  Background3D() = default;
  std::shared_ptr<Material> material_;
};

}  // namespace qv
