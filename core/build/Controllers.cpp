/*
 * Builds service registries from one fixed table that pairs each class name with a function
 * returning its handlers. A second table, filled by provide(), is consulted first, so a layer has
 * to call provide() before createRegistry() for its handlers to be in that registry.
 */
#include "core/build/Controllers.h"

#include <map>

#include "core/router/Auth.h"
#include "core/router/Gift.h"
#include "core/router/Market.h"
#include "core/router/Play.h"
#include "core/router/ServiceRegistry.h"
#include "core/router/SlayTheBeastService.h"
#include "core/router/TournamentService.h"

namespace qv {

namespace {
ServiceHandlers noHandlers() {
  return {};
}

// A function-local static is built at first use, so provide() may run even during the start-up of
// other static objects.
std::map<std::string, Controllers::Handlers>& provided() {
  static std::map<std::string, Controllers::Handlers> table;
  return table;
}

struct Entry {
  const char* fullName;
  ServiceHandlers (*handlers)();
};
constexpr Entry kControllers[] = {
    {Auth::FULL_NAME, &Auth::handlers},
    {Controllers::kChat, &noHandlers},
    {Play::FULL_NAME, &Play::handlers},
    {Market::FULL_NAME, &Market::handlers},
    {Gift::FULL_NAME, &Gift::handlers},
    {SlayTheBeastService::FULL_NAME, &SlayTheBeastService::handlers},
    {TournamentService::FULL_NAME, &TournamentService::handlers},
};
}  // namespace

const std::vector<std::string>& Controllers::names() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> names;
    for (const auto& entry : kControllers) names.emplace_back(entry.fullName);
    return names;
  }();
  return list;
}

// An empty function is never stored, which lets createRegistry() call whatever it finds without a
// check.
void Controllers::provide(const std::string& fullName, Handlers handlers) {
  if (handlers)
    provided()[fullName] = std::move(handlers);
  else
    provided().erase(fullName);
}

std::shared_ptr<ServiceRegistry> Controllers::createRegistry() {
  auto registry = std::make_shared<ServiceRegistry>(names());
  for (const auto& entry : kControllers) {
    auto given = provided().find(entry.fullName);
    // The handler function runs again for each registry, and provided handlers replace the
    // built-in ones as a whole; the two are not merged.
    registry->define(entry.fullName, given != provided().end() ? given->second() : entry.handlers());
  }
  return registry;
}

}  // namespace qv
