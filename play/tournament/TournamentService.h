#pragma once

#include "core/build/Controllers.h"
#include "core/router/PushServices.h"
#include "platform/value/Json.h"

namespace qv {

// The client end of the server's tournament controller: the status subscription the tournament
// page holds, and the tournament pushes: status to the battle manager as an event, match calls
// and disqualifications to the tournament finder, the three reports as notices.
class TournamentService {
 public:
  static constexpr const char* FULL_NAME = Controllers::kTournamentService;

  TournamentService() = delete;

  static void subscribe();
  static void unsubscribe();
  static ServiceHandlers handlers();
};

}  // namespace qv
