/*
 * Keeps the current push registry in a function-local static and passes definitions on to it. The
 * registry is made on first use, so layers may define their services in any order.
 */
#include "core/router/PushServices.h"

#include "core/build/Controllers.h"

namespace qv {

namespace {
std::shared_ptr<ServiceRegistry>& current() {
  static std::shared_ptr<ServiceRegistry> registry;
  return registry;
}
}  // namespace

bool PushServices::define(const std::string& fullName, ServiceHandlers handlers) {
  return registry()->define(fullName, std::move(handlers));
}

const std::shared_ptr<ServiceRegistry>& PushServices::registry() {
  auto& registry = current();
  if (!registry) registry = Controllers::createRegistry();
  return registry;
}

void PushServices::clear() {
  current() = Controllers::createRegistry();
}

}  // namespace qv
