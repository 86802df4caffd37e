#pragma once

#include <optional>

#include "core/build/Controllers.h"
#include "core/router/PushServices.h"
#include "platform/value/Json.h"

namespace qv {

// The beast's state as a status push brings it, read at the edge: whole numbers, a flag for dead.
struct BeastStatus {
  int scaleHp = 0;
  int scaleMaxHp = 0;
  bool dead = false;
  double timeRemain = 0;  // seconds while dead
  int count = 0;

  // The whole minutes left while dead, rounded up, never below 0.
  int minutesLeft() const;

  // None for data that is no object or whose hit points are no whole numbers.
  static std::optional<BeastStatus> read(const Json& data);
};

// The client end of the server's beast controller: the status subscription the beast page holds,
// and the status push, raised on the battle manager and followed by a running beast battle's
// opponent.
class SlayTheBeastService {
 public:
  static constexpr const char* FULL_NAME = Controllers::kSlayTheBeastService;

  SlayTheBeastService() = delete;

  static void subscribe();
  static void unsubscribe();
  static void updateStats(const Json& data);
  static ServiceHandlers handlers();
};

}  // namespace qv
