#pragma once

#include <algorithm>

#include "core/app/AppManager.h"

namespace qv {

// The battle environment's pictures load at five times the texture downscale, never above full
// size: they cover the whole view.
inline double environmentTextureScale() {
  return std::min(1.0, AppManager::settings().textureDownscale * 5);
}

}  // namespace qv
