#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// The chat service class that pushes reach under "quarvyn.service.Chat": each handler hands its
// data to the running client's chat manager.
class Chat {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Chat";
  static ServiceHandlers handlers();
};

}  // namespace qv
