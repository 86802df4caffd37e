#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the market's purchase service until its layer registers the real handlers under the same
// name.
class Market {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Market";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
