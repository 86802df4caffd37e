#include "core/build/Controllers.h"

#include "core/router/Auth.h"
#include "core/router/ServiceRegistry.h"

namespace qv {

static_assert(std::string_view(Controllers::kAuth) == Auth::FULL_NAME);

const std::vector<std::string>& Controllers::names() {
  static const std::vector<std::string> list{
      kAuth, kChat, kPlay, kMarket, kGift, kSlayTheBeastService, kTournamentService};
  return list;
}

std::shared_ptr<ServiceRegistry> Controllers::createRegistry() {
  auto registry = std::make_shared<ServiceRegistry>(names());
  registry->define(kAuth, Auth::handlers());
  return registry;
}

}  // namespace qv
