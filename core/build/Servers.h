#pragma once

#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// The server endpoints of the build. They are settings: the defaults are the system's own, and
// tests and tools replace them with configure().
class Servers {
 public:
  struct Settings {
    std::vector<std::string> gameServers = {"play1.quarvyn.example", "play2.quarvyn.example"};
    std::string coordinatorHost = "servers.quarvyn.example";
    int coordinatorPort = 10180;
    std::string cdnHost = "cdn.quarvyn.example";
    int cdnMaxConnections = 12;
  };

  static const Settings& settings();
  static void configure(Settings settings);
  static void resetForTesting();

  // The built-in server records ({"host": ...}), primary first.
  static Json servers();
  // The given list when it holds a record, else a fresh copy of the built-in ones.
  static Json getAll(const Json& list = nullptr);
  // The coordinator as "host:port", the host of the "/servers.json" request.
  static std::string coordinatorServer();
  static std::string cdnServer();
  static int cdnMaxConnections();
};

}  // namespace qv
