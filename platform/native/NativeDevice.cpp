/*
 * Builds the device profile by asking SDL, uname, /proc and /sys for one fact at a time. Each
 * reader has its own fallback, so a profile always comes back, however little the machine reveals.
 * The command line's overrides are laid on last and therefore win over what was read.
 */
#include "platform/native/NativeDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "platform/native/LaunchOptions.h"

namespace qv {

namespace {

// A file that is missing or unreadable gives an empty string, which the caller takes as "not
// known".
std::string firstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string readOsName() {
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release;
}

std::string readProcessor() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) != 0) continue;
    auto colon = line.find(':');
    // Skips the colon and the space after it: in "model name", tab, ": Foo" the colon is at 11 and
    // the text starts at 13. The length check keeps substr() from throwing on a line cut short.
    if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
  }
  // Some architectures list no model name; the machine name, such as "aarch64", stands in.
  utsname names{};
  return uname(&names) == 0 ? names.machine : "unknown";
}

std::string readManufacturer() {
  std::string vendor = firstLine("/sys/class/dmi/id/sys_vendor");
  return vendor.empty() ? "unknown" : vendor;
}

std::vector<std::string> readLanguages() {
  std::vector<std::string> tags;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null. The list is one allocation, freed
    // once after the loop.
    for (SDL_Locale* locale = locales; locale->language; ++locale) {
      std::string language = locale->language;
      // "C" and "POSIX" name the absence of a locale, not a language to show.
      if (language.empty() || language == "C" || language == "POSIX") continue;
      tags.push_back(locale->country ? language + "-" + locale->country : language);
    }
    SDL_free(locales);
  }
  if (tags.empty()) tags.emplace_back("en");
  return tags;
}

// Starts SDL's video subsystem for the scope when nothing else has.
class VideoScope {
 public:
  // started_ is true only if this scope did the starting, so a subsystem already in use is left
  // running.
  VideoScope() : started_(SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~VideoScope() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoScope(const VideoScope&) = delete;
  VideoScope& operator=(const VideoScope&) = delete;

 private:
  bool started_;
};

// Whatever cannot be read stays zero, which fromMachine() takes as the sign to use its fallback.
void readDisplay(NativeDevice& profile) {
  VideoScope video;
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    profile.resolutionX = mode.w;
    profile.resolutionY = mode.h;
  }
  float diagonal = 0;
  // Some drivers report nonsense densities from made-up monitor sizes; keep plausible ones only.
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal >= 50 && diagonal <= 1000)
    profile.dpi = diagonal;
}

}  // namespace

NativeDevice NativeDevice::fromMachine() {
  NativeDevice profile;
  readDisplay(profile);
  // Both sides are replaced together, so a half-read size never mixes with the fallback.
  if (profile.resolutionX <= 0 || profile.resolutionY <= 0) {
    profile.resolutionX = 1280;
    profile.resolutionY = 720;
  }
  if (profile.dpi <= 0) profile.dpi = kFallbackDpi;
  profile.osName = readOsName();
  profile.manufacturer = readManufacturer();
  profile.processor = readProcessor();
  profile.languages = readLanguages();
  return profile;
}

NativeDevice NativeDevice::resolve(const LaunchOptions& options) {
  NativeDevice profile = fromMachine();
  profile.applyOverrides(options);
  return profile;
}

// An empty name or list means the option was not given. Given languages replace the machine's list
// whole; they are not merged.
void NativeDevice::applyOverrides(const LaunchOptions& options) {
  if (options.device) {
    resolutionX = options.device->width;
    resolutionY = options.device->height;
    dpi = options.device->dpi;
  }
  if (!options.osName.empty()) osName = options.osName;
  if (!options.languages.empty()) languages = options.languages;
}

}  // namespace qv
