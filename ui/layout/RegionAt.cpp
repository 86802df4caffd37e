/*
 * Builds a region configuration in one call, leaving id, drop and the rest at their defaults.
 */
#include "ui/layout/RegionAt.h"

namespace qv {

Region::Config regionAt(const char* type, Size width, Size height, std::shared_ptr<Component> item) {
  Region::Config config;
  config.type = type;
  config.width = width;
  config.height = height;
  config.item = std::move(item);
  return config;
}

}  // namespace qv
