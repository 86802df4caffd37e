#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/router/ServiceRegistry.h"

namespace qv {

// The service classes whose handlers server pushes can reach: exactly these seven.
class Controllers {
 public:
  static constexpr const char* kPlay = "quarvyn.service.Play";
  using HandlerTable = std::function<ServiceHandlers()>;

  // Full class names, in order: Auth, Chat, Play, Market, Gift, SlayTheBeastService, TournamentService.
  static const std::vector<std::string>& names();
  // A registry of the seven with their handler tables: the log-in service's, and empty stand-ins
  // that the other layers replace with ServiceRegistry::define at start-up.
  static std::shared_ptr<ServiceRegistry> createRegistry();
  // A layer above gives a service's handler table at start-up, before the connection is made;
  // every registry created afterwards holds it.
  static void provide(const std::string& fullName, HandlerTable handlers);

 private:
  static std::map<std::string, HandlerTable>& provided();
};

}  // namespace qv
