#pragma once

#include "ui/effects/ColorOffsetEffect.h"

namespace qv {

// Recommends by a tint: start moves the colour offsets to the tint over 1 s and holds them; stop
// returns them to 0 over 1 s.
class ComponentTint : public ColorOffsetEffect {
 public:
  static constexpr double kSeconds = 1;
  static std::shared_ptr<ComponentTint> create(const ColorOffsets& offsets);
  bool tinted() const { return running(); }

 private:
  explicit ComponentTint(ColorOffsets offsets) : ColorOffsetEffect(offsets, kSeconds, false) {}
};

}  // namespace qv
