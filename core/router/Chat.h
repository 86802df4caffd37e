#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the shell screens' chat service until its layer registers the real handlers under the same
// name.
class Chat {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Chat";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
