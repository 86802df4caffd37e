#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// A screen to reproduce instead of the machine's: --device WIDTHxHEIGHT@DPI.
struct DeviceSpec {
  int width = 0;
  int height = 0;
  double dpi = 0;
  bool operator==(const DeviceSpec&) const = default;
};

struct LaunchOptionsParse;

// What the command line asks of this run. Every value is checked and bounded here, so the rest
// of the program takes it as it is.
struct LaunchOptions {
  // The launch parameters handed to the application object, by their names, as texts:
  // defaultLanguage, accessToken, showIntro, allowFacebookConnect, referUrl, serverHost, userAgent.
  Json parameters = Json::object();

  // Device reproduction: the resolution and dpi, the OS name and the preferred languages.
  std::optional<DeviceSpec> device;
  std::string osName;
  std::vector<std::string> languages;

  // Test-only overrides.
  std::vector<int> ports;           // game server ports tried in turn
  int httpPort = 0;                 // the game server's files (0: port 80)
  std::string coordinator;          // host or host:port of the server list
  std::string contentHost;          // host or host:port of the content files
  std::string dataDir;              // where local storage lives
  std::string dataRoot;             // the folder of the game's own files, instead of searching
  std::string urlOpener;            // the program given each address to open
  std::string screenshotDir;        // where screenshots are written
  std::vector<int> screenshotAtMs;  // run times at which a screenshot is taken
  int exitAfterMs = 0;              // quit after this much run time (0: never)
  std::string scriptPath;           // a test script of input steps to play
  bool virtualClock = false;        // time moves only as fast as the run steps it
  std::string clockName;            // the name a virtual clock reports its time under
  bool headless = false;            // no visible window; frames are still rendered
  bool verbose = false;             // diagnostics on stderr

  // args holds the arguments after the program name.
  static LaunchOptionsParse parse(const std::vector<std::string>& args);
  static LaunchOptionsParse parse(int argc, const char* const* argv);
  static std::string usage();
};

// The outcome of reading the command line.
struct LaunchOptionsParse {
  std::optional<LaunchOptions> options;  // unset on an error or when help was asked for
  std::string error;                     // what was wrong, for stderr
  bool help = false;                     // --help: print LaunchOptions::usage() and stop
};

}  // namespace qv
