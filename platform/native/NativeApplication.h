#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/event/EventDispatcher.h"
#include "platform/loop/Loop.h"
#include "platform/native/ActivationTracker.h"
#include "platform/native/NativePointerEvent.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/native/UrlOpener.h"

union SDL_Event;

namespace qv {

// The native application's services: it pumps SDL's events on every loop turn and raises them
// as NativeKeyEvent (keyDown, keyUp), NativePointerEvent, NativeTextEvent and NativeAppEvent
// (activate, deactivate, quitRequested); it keeps the device awake, exits, opens addresses in the
// system browser and holds the soft keyboard.
class NativeApplication : public EventDispatcher, public std::enable_shared_from_this<NativeApplication> {
 public:
  struct Config {
    std::shared_ptr<NativeWindow> window;        // pointer positions are mapped through it
    std::shared_ptr<SoftKeyboard> softKeyboard;  // unset: a desktop's (none)
    UrlOpener::Config urlOpener;
    Loop* loop = nullptr;  // unset: Loop::main()
  };

  static std::shared_ptr<NativeApplication> create(Config config);
  ~NativeApplication() override;

  // Takes every pending SDL event; the loop calls it each turn.
  void pumpEvents();
  void handleEvent(const SDL_Event& event);

  bool active() const { return activation_.active(); }

  // The screen neither dims nor locks while kept awake.
  void keepAwake(bool awake);
  bool keptAwake() const;

  // Quits at once: the loop stops, and the exit code is kept for main() to return.
  void exit(int code = 0);
  std::optional<int> exitCode() const { return exitCode_; }

  // http, https and mailto addresses only; false when refused or the browser cannot be started.
  bool openUrl(const std::string& address);

  SoftKeyboard& softKeyboard() { return *softKeyboard_; }
  const std::shared_ptr<SoftKeyboard>& softKeyboardPtr() const { return softKeyboard_; }

 private:
  explicit NativeApplication(Config config);
  void handleWindowEvent(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void handlePointer(EventType<NativePointerEvent> type, int windowX, int windowY, bool pressed);
  void changeActivation(ActivationTracker::Reason reason, bool holds);

  Config config_;
  Loop& loop_;
  std::shared_ptr<SoftKeyboard> softKeyboard_;
  UrlOpener urlOpener_;
  ActivationTracker activation_;
  std::optional<int> exitCode_;
  bool pointerPressed_ = false;
  Subscription poller_;
  Subscription windowEvents_;
};

}  // namespace qv
