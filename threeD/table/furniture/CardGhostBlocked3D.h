#pragma once

#include <memory>

#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;

// The placeholder of a zone without slots; one per table, sharing one material for the run.
class CardGhostBlocked3D : public BaseObject {
 public:
  static std::shared_ptr<CardGhostBlocked3D> create();
  ~CardGhostBlocked3D() override;
  static const std::shared_ptr<Material>& blockedMaterial();
  void destroy() override;

 private:
  CardGhostBlocked3D() = default;
};

}  // namespace qv
