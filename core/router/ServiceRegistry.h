#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// A push handler: a class-wide operation of a service class that takes the push's data.
using ServiceHandler = std::function<void(const Json& data)>;
using ServiceHandlers = std::map<std::string, ServiceHandler>;

// The service classes pushes can reach, by full class name, each with the handlers it offers.
// Only names given at construction can ever be defined: the layers that own a service register
// its handlers at start-up, and a name outside the list finds nothing.
class ServiceRegistry {
 public:
  explicit ServiceRegistry(std::vector<std::string> reachable);

  // Installs (or replaces) the handler table of a reachable class; false for any other name.
  bool define(const std::string& fullName, ServiceHandlers handlers);
  bool has(const std::string& fullName) const { return classes_.count(fullName) != 0; }
  // The handler of that name, or none.
  const ServiceHandler* find(const std::string& fullName, const std::string& handler) const;

 private:
  std::vector<std::string> reachable_;
  std::map<std::string, ServiceHandlers> classes_;
};

}  // namespace qv
