#pragma once

#include <memory>

#include "ui/layout/Region.h"

namespace qv {

// The configuration of one region of a RegionLayout: its type, its size request and its item.
Region::Config regionAt(const char* type, Size width, Size height, std::shared_ptr<Component> item);

}  // namespace qv
