#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv::test {

// One headless run of the client on the virtual clock: its exit code, what it printed, and where
// its screenshots went.
struct ClientRun {
  int exitCode = -1;
  std::string output;
  std::filesystem::path screens;

  // keepData: the run's data folder is left as a test prepared it (or an earlier run left it).
  // script: the steps the client plays (see core/app/TestScript.h), written beside the screenshots.
  static ClientRun start(const std::string& name, std::vector<std::string> arguments, bool keepData = false,
                         const std::string& script = {});
  std::filesystem::path screenshotAt(int ms) const {
    return screens / ("at-" + std::to_string(ms) + "ms.png");
  }
  std::filesystem::path shot(const std::string& name) const { return screens / (name + ".png"); }

  // The data folder a run of that name keeps.
  static std::filesystem::path dataDir(const std::string& name);
  // Settings the client finds on its start, as an earlier run would have left them; a fresh folder.
  static void storeBefore(const std::string& name, const std::vector<std::pair<std::string, Json>>& values);
  static std::optional<Json> storedAfter(const std::string& name, const std::string& key);

  // A loopback port nobody listens on: bound once to learn a free number, then closed.
  static int closedPort();
  // Every server the client may reach, at loopback addresses nobody answers, the stored server
  // among them: a run that must not wait on name lookups (which run on threads of their own) or on
  // the outside network.
  static std::vector<std::string> unreachableServers(const std::string& name);
};

}  // namespace qv::test
