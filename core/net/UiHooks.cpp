/*
 * Routes a few screen requests through one replaceable table of functions, which only logs until
 * others are installed. The static calls each copy their hook from the table and run it. Both
 * setters fill an empty slot with its default, so the calls need no test for a missing hook.
 */
#include "core/net/UiHooks.h"

#include "platform/log/Log.h"

namespace qv {

namespace {

UiHooks::Hooks defaults() {
  return {
      .openWaitBox = [](const std::string& heading) -> std::function<void()> {
        Log::debug(std::string("ui: wait box: ") + heading);
        return [heading] { Log::debug(std::string("ui: wait box closed: ") + heading); };
      },
      .warn = [](const std::string& message) { Log::debug(std::string("ui: warning: ") + message); },
      .prompt =
          [](const std::string& message, const std::string&, std::function<void(const std::string&)>) {
            // The ok callback is dropped here, so a caller gets no text back until a real prompt
            // is installed.
            Log::debug(std::string("ui: prompt: ") + message);
          },
      .openUrl = [](const std::string& url) -> std::string {
        Log::debug(std::string("ui: open ") + url);
        return "No browser is available.";
      },
  };
}

UiHooks::Hooks& installed() {
  static UiHooks::Hooks hooks = defaults();
  return hooks;
}

}  // namespace

const UiHooks::Hooks& UiHooks::current() {
  return installed();
}

void UiHooks::install(Hooks hooks) {
  // Merging starts from the defaults and not from the current table, so a slot left empty returns
  // to logging even if it was filled before.
  Hooks merged = defaults();
  if (hooks.openWaitBox) merged.openWaitBox = std::move(hooks.openWaitBox);
  if (hooks.warn) merged.warn = std::move(hooks.warn);
  if (hooks.prompt) merged.prompt = std::move(hooks.prompt);
  if (hooks.openUrl) merged.openUrl = std::move(hooks.openUrl);
  installed() = std::move(merged);
}

void UiHooks::setOpenUrl(std::function<std::string(const std::string& url)> openUrl) {
  installed().openUrl = openUrl ? std::move(openUrl) : defaults().openUrl;
}

void UiHooks::resetForTesting() {
  installed() = defaults();
}

std::function<void()> UiHooks::openWaitBox(const std::string& heading) {
  // Called through a copy: a hook that installs other hooks would otherwise destroy the function
  // that is running.
  auto hook = installed().openWaitBox;
  auto close = hook(heading);
  // An empty closer becomes one that does nothing, so callers can call the result without a test.
  return close ? close : [] {};
}

void UiHooks::warn(const std::string& message) {
  auto hook = installed().warn;
  hook(message);
}

void UiHooks::prompt(const std::string& message, const std::string& header,
                     std::function<void(const std::string&)> ok) {
  auto hook = installed().prompt;
  hook(message, header, std::move(ok));
}

std::string UiHooks::openUrl(const std::string& url) {
  auto hook = installed().openUrl;
  return hook(url);
}

}  // namespace qv
