#pragma once

#include "core/build/Controllers.h"
#include "core/router/ServiceRegistry.h"
#include "platform/value/Json.h"

namespace qv {

// The service the server's gift pushes reach: a gold gift opens the reward notice.
class Gift {
 public:
  static constexpr const char* FULL_NAME = Controllers::kGift;

  static ServiceHandlers handlers();
  // {amount}: a reward window with that much gold.
  static void generalGoldGift(const Json& data);
};

}  // namespace qv
