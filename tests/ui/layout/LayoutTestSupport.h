#pragma once

#include <memory>

#include "ui/component/Component.h"

namespace qv::test {

// A plain component of a fixed size, as the items of the layout tests.
inline std::shared_ptr<Component> box(double width, double height) {
  return Component::create({.width = width, .height = height});
}

}  // namespace qv::test
