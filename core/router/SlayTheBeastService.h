#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the play modes' slay-the-beast service until its layer registers the real handlers under the
// same name.
class SlayTheBeastService {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.play.SlayTheBeastService";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
