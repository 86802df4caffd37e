#pragma once

#include <memory>

#include "core/pool/QrvPoolable.h"
#include "threeD/objects/BaseObject.h"

namespace qv {

class Material;

// The pulsing placeholder of a free slot, pooled by the table. All ghosts share one material and
// one pulse, which runs only while some ghost is in use (and 3D effects are on).
class CardGhost3D : public BaseObject, public QrvPoolable {
 public:
  static constexpr double kPulseLow = 0.5, kPulseHigh = 1, kPulseSeconds = 1.2;

  static std::shared_ptr<CardGhost3D> create(const Params& config = {});
  ~CardGhost3D() override;

  static const std::shared_ptr<Material>& ghostMaterial();
  static bool pulsing();
  static int inUse();

  void createPoolObject(const Params& config) override;
  void setupPoolObject(const Params& config) override;
  void freePoolObject() override;
  void destroy() override;

 private:
  CardGhost3D() = default;
  void take();
  void release();
  bool taken_ = false;
};

}  // namespace qv
