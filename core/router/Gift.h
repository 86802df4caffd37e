#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the battle HUD's gift service (its handler generalGoldGift) until its layer registers the
// real handlers under the same name.
class Gift {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Gift";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
