/*
 * Stores handler tables by class name and accepts only names from the list fixed at construction.
 */
#include "core/router/ServiceRegistry.h"

#include <algorithm>

namespace qv {

ServiceRegistry::ServiceRegistry(std::vector<std::string> reachable) : reachable_(std::move(reachable)) {}

bool ServiceRegistry::define(const std::string& fullName, ServiceHandlers handlers) {
  if (std::find(reachable_.begin(), reachable_.end(), fullName) == reachable_.end()) return false;
  classes_[fullName] = std::move(handlers);
  return true;
}

const ServiceHandler* ServiceRegistry::find(const std::string& fullName, const std::string& handler) const {
  auto found = classes_.find(fullName);
  if (found == classes_.end()) return nullptr;
  auto it = found->second.find(handler);
  // An empty function counts as no handler, so callers can invoke the result. The pointer leads
  // into the stored table and must not be kept across a define of that class.
  return it != found->second.end() && it->second ? &it->second : nullptr;
}

}  // namespace qv
