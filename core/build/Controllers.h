#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

class ServiceRegistry;

// The service classes whose handlers server pushes can reach: exactly these seven. The core owns
// only the log-in service; the layer owning each other class registers its handlers by name at
// start-up (see PushServices).
class Controllers {
 public:
  static constexpr const char* kAuth = "quarvyn.service.Auth";
  static constexpr const char* kChat = "quarvyn.service.Chat";
  static constexpr const char* kPlay = "quarvyn.service.Play";
  static constexpr const char* kMarket = "quarvyn.service.Market";
  static constexpr const char* kGift = "quarvyn.service.Gift";
  static constexpr const char* kSlayTheBeastService = "quarvyn.service.play.SlayTheBeastService";
  static constexpr const char* kTournamentService = "quarvyn.service.play.TournamentService";

  // Full class names, in order: Auth, Chat, Play, Market, Gift, SlayTheBeastService, TournamentService.
  static const std::vector<std::string>& names();
  // A registry of the seven holding the log-in service's handlers; the others are defined by
  // their layers.
  static std::shared_ptr<ServiceRegistry> createRegistry();
};

}  // namespace qv
