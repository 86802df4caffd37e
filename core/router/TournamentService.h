#pragma once

#include "core/router/ServiceRegistry.h"

namespace qv {

// Stands in for the play modes' tournament service until its layer registers the real handlers under the same
// name.
class TournamentService {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.play.TournamentService";
  static ServiceHandlers handlers() { return {}; }
};

}  // namespace qv
