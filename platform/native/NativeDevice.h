#pragma once

#include <string>
#include <vector>

namespace qv {

struct LaunchOptions;

// The raw facts of the device the client runs on, as the OS reports them (or as --device and
// its companions override them). The resolution is kept as reported, portrait or landscape:
// deciding the landscape size and the UI scale is the application's business.
struct NativeDevice {
  static constexpr double kFallbackDpi = 96;  // when the display reports no usable density

  int resolutionX = 0;
  int resolutionY = 0;
  double dpi = 0;
  std::string osName;                  // "Linux 6.1.0-18-amd64"
  std::string manufacturer;            // the system vendor, or "unknown"
  std::string processor;               // the CPU model, or the machine architecture
  std::vector<std::string> languages;  // preferred UI languages, most preferred first ("en-US")

  // Reads the machine: the primary display's desktop mode and density through SDL (the video
  // subsystem is started for the call when it is not running), the OS name from uname, the
  // vendor and processor from /sys and /proc, the languages from the user's locale settings.
  static NativeDevice fromMachine();
  // The machine's profile with the command line's overrides laid over it.
  static NativeDevice resolve(const LaunchOptions& options);
  void applyOverrides(const LaunchOptions& options);
};

}  // namespace qv
