#pragma once

#include <memory>
#include <utility>

#include "ui/layout/Region.h"

namespace qv {

// A region of a region layout holding one item, in one line.
inline Region::Config regionPlace(const char* type, Size width, Size height,
                                  std::shared_ptr<Component> item) {
  Region::Config config;
  config.type = type;
  config.width = std::move(width);
  config.height = std::move(height);
  config.item = std::move(item);
  return config;
}

}  // namespace qv
