#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/router/ServiceRegistry.h"

namespace qv {

// The running client's push registration point: each layer defines the handler tables of the
// service classes it owns, by full name, when it installs itself at start-up; the connection's
// router reads the same registry, so a push reaches whatever is defined by the time it arrives.
// Only the names in Controllers can be defined.
class PushServices {
 public:
  // Installs (or replaces) a service's handler table; false for a name pushes cannot reach.
  static bool define(const std::string& fullName, ServiceHandlers handlers);
  static bool has(const std::string& fullName) { return registry()->has(fullName); }
  // The registry the router reads (made on first use with the log-in service in it).
  static const std::shared_ptr<ServiceRegistry>& registry();
  // Back to the log-in service alone.
  static void clear();
};

}  // namespace qv
