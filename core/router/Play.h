#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the game logic's battle service until its layer registers the real handlers under the same
// name.
class Play {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Play";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
