#pragma once

#include <functional>
#include <string>

namespace qv {

// Build and platform switches. The defaults are a browser build's; the entry point sets what the
// phone build uses (platform code "android", no full-screen, server choice allowed).
struct PlatformSwitches {
  std::string platformCode = "web";
  bool fullScreenAvailable = true;
  bool fullScreen = false;
  bool allowChangeServer = false;
  bool allowGuests = true;
  bool allowLogout = true;
  bool allowFacebookConnect = false;
  bool iOS = false;
  std::function<void()> exitProcedure;
  std::function<void()> gcProcedure;
  std::string defaultLanguage;
  bool isNewRegistration = false;
  bool kbActive = false;

  // What the phone build sets at start.
  static PlatformSwitches phone(std::function<void()> exit, std::string deviceLanguage);
};

}  // namespace qv
