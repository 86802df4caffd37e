#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

// One headless run of the client on the virtual clock: its exit code, what it printed, and where
// its screenshots went.
struct ClientRun {
  int exitCode = -1;
  std::string output;
  std::filesystem::path screens;

  // keepData: the run's data folder is left as a test prepared it.
  static ClientRun start(const std::string& name, std::vector<std::string> arguments, bool keepData = false);
  std::filesystem::path screenshotAt(int ms) const { return screens / ("at-" + std::to_string(ms) + "ms.png"); }
};

}  // namespace qv::test
