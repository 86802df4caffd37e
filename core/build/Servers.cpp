/*
 * Keeps the endpoints in one process-wide settings object, which the getters read anew on each
 * call, so configure() affects later calls at once.
 */
#include "core/build/Servers.h"

namespace qv {

namespace {
Servers::Settings& current() {
  static Servers::Settings settings;
  return settings;
}
}  // namespace

// The reference is to the live object: a holder sees the values change after configure() or
// resetForTesting().
const Servers::Settings& Servers::settings() {
  return current();
}

void Servers::configure(Settings settings) {
  current() = std::move(settings);
}

void Servers::resetForTesting() {
  current() = Settings{};
}

Json Servers::servers() {
  Json list = Json::array();
  for (const auto& host : current().gameServers) list.push_back({{"host", host}});
  return list;
}

Json Servers::getAll(const Json& list) {
  // An empty array counts as no list.
  if (list.is_array() && !list.empty()) return list;
  return servers();
}

std::string Servers::coordinatorServer() {
  return current().coordinatorHost + ":" + std::to_string(current().coordinatorPort);
}

std::string Servers::cdnServer() {
  return current().cdnHost;
}

int Servers::cdnMaxConnections() {
  return current().cdnMaxConnections;
}

}  // namespace qv
