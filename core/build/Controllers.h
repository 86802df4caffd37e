#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/router/ServiceRegistry.h"

namespace qv {

// The service classes whose handlers server pushes can reach: exactly these seven.
class Controllers {
 public:
  // The chat service, whose class lives in the shell.
  static constexpr const char* kChat = "quarvyn.service.Chat";
  using Handlers = std::function<ServiceHandlers()>;

  // Full class names, in order: Auth, Chat, Play, Market, Gift, SlayTheBeastService, TournamentService.
  static const std::vector<std::string>& names();
  // A registry of the seven with their handler tables: those the layers provided at start-up, the
  // log-in service's, and empty stand-ins.
  static std::shared_ptr<ServiceRegistry> createRegistry();
  // A higher layer's handler table for one of the seven, used by every registry created after
  // (an empty function takes it back).
  static void provide(const std::string& fullName, Handlers handlers);
};

}  // namespace qv
