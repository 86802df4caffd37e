/*
 * Builds the one-way variant of the colour effect, which holds its offsets until stopped.
 */
#include "ui/effects/ComponentTint.h"

namespace qv {

std::shared_ptr<ComponentTint> ComponentTint::create(const ColorOffsets& offsets) {
  return std::shared_ptr<ComponentTint>(new ComponentTint(offsets));
}

}  // namespace qv
