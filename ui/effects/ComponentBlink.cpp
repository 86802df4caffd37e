/*
 * Builds the endlessly repeating variant of the colour effect; a given blinkConfig replaces both
 * default offsets, not just one channel.
 */
#include "ui/effects/ComponentBlink.h"

namespace qv {

std::shared_ptr<ComponentBlink> ComponentBlink::create(const Config& config) {
  return std::shared_ptr<ComponentBlink>(
      new ComponentBlink(config.blinkConfig.value_or(ColorOffsets{.redOffset = 70, .greenOffset = 40})));
}

}  // namespace qv
