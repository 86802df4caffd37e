#pragma once

#include <functional>
#include <string>

namespace qv {

// The few screen services the server link needs before the screens exist: the "Connecting ..."
// wait box, the warning box of a failed request, the text prompt and the system browser. The
// application installs the real ones (progress window, message boxes, URL opener) at start-up;
// until then the defaults only log.
class UiHooks {
 public:
  struct Hooks {
    // Shows a wait box with the heading and returns what closes it.
    std::function<std::function<void()>(const std::string& heading)> openWaitBox;
    std::function<void(const std::string& message)> warn;
    // A text prompt; ok receives the typed text.
    std::function<void(const std::string& message, const std::string& header,
                       std::function<void(const std::string& value)> ok)>
        prompt;
    // Opens the address in the system browser; the platform's error text when it refuses.
    std::function<std::string(const std::string& url)> openUrl;
  };

  static const Hooks& current();
  // Installs the given hooks; those left empty keep the logging defaults.
  static void install(Hooks hooks);
  // Replaces only the browser hook: the native application's, which the screens' hooks leave alone.
  static void setOpenUrl(std::function<std::string(const std::string& url)> openUrl);
  static void resetForTesting();

  static std::function<void()> openWaitBox(const std::string& heading);
  static void warn(const std::string& message);
  static void prompt(const std::string& message, const std::string& header,
                     std::function<void(const std::string&)> ok);
  static std::string openUrl(const std::string& url);
};

}  // namespace qv
