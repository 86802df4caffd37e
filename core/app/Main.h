#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app/DeviceProfile.h"
#include "platform/event/Event.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class Stage;
class DisplayObjectContainer;
class KeyboardEvent;

// The entry point: measures the screen, scales the UI, sets the phone build's switches and the
// quality tier's display settings, starts the application object, and for the whole run routes
// the back key and the application's going to the background and back.
class Main {
 public:
  // What the native application reports and offers.
  struct Environment {
    DeviceProfile::Measurement screen;
    std::string deviceLanguage;       // the first preferred user-interface language
    std::function<void()> exit;       // quits at once
    std::function<void()> keepAwake;  // the screen neither dims nor locks
  };
  // Raised on the application object when the application goes to the background and back; the
  // sound effects and the music player listen there.
  static constexpr EventType<Event> kDeactivate{"deactivate"};
  static constexpr EventType<Event> kActivate{"activate"};

  // Where the back key goes: the newest modal window when one is open (returns true), else the
  // current section's page history. The UI layer installs the modal part.
  static std::function<bool()>& modalBackHandler();

  Main(std::shared_ptr<Stage> stage, Environment environment);
  // Runs once: the steps of the start, then AppManager::init with root as the layers' parent.
  void initialise(const std::shared_ptr<DisplayObjectContainer>& root,
                  const Json& launchParams = Json::object());

  void setActive(bool active);
  // Returns false when the key's default action was prevented.
  bool keyDown(KeyboardEvent& event);

 private:
  std::shared_ptr<Stage> stage_;
  Environment environment_;
  bool initialised_ = false;
  Subscription keys_;
};

}  // namespace qv
