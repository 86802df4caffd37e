#pragma once

#include <memory>
#include <string>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

// What the log-in service and the platform providers ask of the application object. The
// application object implements it and installs itself at start-up; until then a default stands
// in that has no language, no user and no install identifier, and raises its events on itself.
class AppHost {
 public:
  virtual ~AppHost() = default;

  virtual std::string platformCode() const { return "android"; }
  // The current language code, empty before a language is loaded.
  virtual std::string languageCode() const { return {}; }
  // The install identifier sent with log-in and registration.
  virtual std::string productId() { return {}; }
  // Makes the user record from the pushed data and installs it as the signed-in user.
  virtual void setUserData(const Json& data);
  // Where application-wide notices (GameEvent) are raised.
  virtual EventDispatcher& events() { return events_; }

  static std::shared_ptr<AppHost> current();
  static void install(std::weak_ptr<AppHost> host);
  static void resetForTesting();

  // The language text of a key with a selector, formatted with the entries of args; empty when
  // no language is loaded or the key has no text.
  static std::string text(const std::string& key, const Json& selector = nullptr, const Json& args = nullptr);

 private:
  EventDispatcher events_;
};

}  // namespace qv
