#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

class ServiceRegistry;

// The service classes whose handlers server pushes can reach: exactly these seven.
class Controllers {
 public:
  // Full class names, in order: Auth, Chat, Play, Market, Gift, SlayTheBeastService, TournamentService.
  static const std::vector<std::string>& names();
  // A registry of the seven with their handler tables: the log-in service's, and empty stand-ins
  // that the other layers replace with ServiceRegistry::define at start-up.
  static std::shared_ptr<ServiceRegistry> createRegistry();
};

}  // namespace qv
