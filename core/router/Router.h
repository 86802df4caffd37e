#pragma once

#include <memory>
#include <string>

#include "core/net/PushRouter.h"
#include "core/router/ServiceRegistry.h"

namespace qv {

// Delivers server pushes to the service classes by name. A body's `action` ("play.tournament:find")
// or else its `type` and `command` name the class ("quarvyn.service.play.TournamentService") and
// the handler, which gets the body's `data`. Pushes that reach nothing, and handlers that fail,
// leave no trace.
class Router final : public PushRouter {
 public:
  static constexpr const char* kServicePackage = "quarvyn.service.";

  explicit Router(std::shared_ptr<const ServiceRegistry> registry) : registry_(std::move(registry)) {}

  void route(const Json& message) override;

  // The full class name and handler a body names; empty texts when it names nothing.
  static std::pair<std::string, std::string> target(const Json& body);

 private:
  void routeOne(const Json& body) const;

  std::shared_ptr<const ServiceRegistry> registry_;
};

}  // namespace qv
