/*
 * SDL events are fed to a NativeApplication on a headless window, and the events, flags and exit
 * code that come out are checked. They arrive in two ways: pushed onto SDL's queue, where they
 * wait until the loop or pumpEvents() fetches them, or given straight to handleEvent(). The
 * fixture records activation changes in seen_, while tests for keys, pointer, text and quitting
 * subscribe their own listeners. An empty exit code means that the application is still running.
 */
#include "platform/native/NativeApplication.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/KeyMap.h"
#include "platform/native/NativeAppEvent.h"
#include "platform/native/NativeKeyEvent.h"
#include "platform/native/NativePointerEvent.h"
#include "platform/native/NativeTextEvent.h"
#include "support/HeadlessGl.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class NativeApplicationTest : public test::VirtualLoopTest {
 protected:
  void SetUp() override {
    window_ = test::makeHeadlessWindow(320, 200);
    ASSERT_TRUE(window_);
    app_ = NativeApplication::create({.window = window_});
    // This has to come before the subscriptions, or activation events left from creating the
    // window would end up in seen_.
    app_->pumpEvents();  // whatever the window's creation queued
    for (EventType<NativeAppEvent> type : {NativeAppEvent::ACTIVATE, NativeAppEvent::DEACTIVATE})
      subscriptions_.push_back(app_->on(type, [this](NativeAppEvent& e) { seen_.push_back(e.type()); }));
  }

  // A window id of 0 stands for the fixture's own window. The event is merely queued, so the
  // caller must pump before checking anything.
  void pushWindowEvent(SDL_WindowEventID id, Uint32 windowId = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.windowID = windowId ? windowId : window_->windowId();
    SDL_PushEvent(&event);
  }

  // The type is SDL_KEYDOWN or SDL_KEYUP; the event carries the window's id so that it is taken as
  // this application's.
  void pushKey(Uint32 type, SDL_Keycode key, Uint16 mods = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mods;
    event.key.windowID = window_->windowId();
    SDL_PushEvent(&event);
  }

  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<NativeApplication> app_;
  // Members are destroyed in reverse order, so the subscriptions end before the application, and
  // the application's pointer goes before the window's.
  std::vector<Subscription> subscriptions_;
  std::vector<std::string> seen_;
};

TEST_F(NativeApplicationTest, FocusAndMinimiseDeactivateOnceAndActivateWhenBothAreBack) {
  EXPECT_TRUE(app_->active());
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The application is already inactive through the lost focus, so minimising adds no second
  // event.
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  loop().advance(1ms);  // the loop pumps the events
  EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate"}));
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  loop().advance(1ms);
  // Two conditions are tracked separately, and both must hold again before the application counts
  // as active.
  EXPECT_FALSE(app_->active());  // restored but not focused yet
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  loop().advance(1ms);
  EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_TRUE(app_->active());
}

TEST_F(NativeApplicationTest, TheSystemSendingTheAppToTheBackgroundDeactivatesIt) {
  SDL_Event event{};
  event.type = SDL_APP_WILLENTERBACKGROUND;
  // These events go in directly, so no pump is needed before the check.
  app_->handleEvent(event);
  event.type = SDL_APP_DIDENTERFOREGROUND;
  app_->handleEvent(event);
  EXPECT_EQ(seen_, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(NativeApplicationTest, AWindowTheSystemRedrewAsksForTheFrameAgain) {
  // Taking a request also clears it. This discards one that may be left from setup, so the checks
  // below see just what the pushed events cause.
  window_->takePresentRequest();
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  app_->pumpEvents();
  EXPECT_FALSE(window_->takePresentRequest());
  for (auto id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
    pushWindowEvent(id);
    app_->pumpEvents();
    EXPECT_TRUE(window_->takePresentRequest()) << id;
    EXPECT_FALSE(window_->takePresentRequest()) << "one present per loss";
  }
}

TEST_F(NativeApplicationTest, AnotherWindowsEventsAreIgnored) {
  // The offset gives an id other than the window's own; a lost focus there must leave this
  // application active.
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window_->windowId() + 100);
  app_->pumpEvents();
  EXPECT_TRUE(seen_.empty());
}

TEST_F(NativeApplicationTest, KeysCarryTheirCodeAndTheBackFlag) {
  std::vector<NativeKeyEvent::Key> downs;
  std::vector<int> ups;
  auto down = app_->on(NativeKeyEvent::KEY_DOWN, [&](NativeKeyEvent& e) { downs.push_back(e.key()); });
  auto up = app_->on(NativeKeyEvent::KEY_UP, [&](NativeKeyEvent& e) { ups.push_back(e.keyCode()); });
  pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
  // Back can be typed as Alt with Left. The event keeps its alt flag but carries the Back code
  // instead of 37.
  pushKey(SDL_KEYDOWN, SDLK_LEFT, KMOD_LALT);
  pushKey(SDL_KEYDOWN, SDLK_LEFT);
  pushKey(SDL_KEYDOWN, SDLK_2, KMOD_LCTRL);
  // SDL names this key by its small letter, while the handlers receive the capital's code, 82.
  pushKey(SDL_KEYUP, SDLK_r);
  app_->pumpEvents();
  // The entries are indexed below, so a wrong count must end the test here.
  ASSERT_EQ(downs.size(), 4u);
  EXPECT_TRUE(downs[0].back);
  EXPECT_EQ(downs[0].keyCode, KeyMap::kBack);
  EXPECT_TRUE(downs[1].back && downs[1].alt);
  EXPECT_EQ(downs[1].keyCode, KeyMap::kBack);
  EXPECT_FALSE(downs[2].back);
  EXPECT_EQ(downs[2].keyCode, 37);
  EXPECT_EQ(downs[3].keyCode, '2');
  EXPECT_TRUE(downs[3].ctrl);
  EXPECT_EQ(ups, (std::vector<int>{'R'}));
}

TEST_F(NativeApplicationTest, BackNeverClosesTheApplication) {
  pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
  // Escape is pressed as well, since neither key may end the application by itself.
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  app_->pumpEvents();
  EXPECT_FALSE(app_->exitCode());
}

TEST_F(NativeApplicationTest, ClosingTheWindowExitsUnlessAListenerPreventsIt) {
  bool keep = true;
  auto quit = app_->on(NativeAppEvent::QUIT_REQUESTED, [&](NativeAppEvent& e) {
    // The flag is captured by reference, so the same listener first prevents the exit and later
    // lets it through.
    if (keep) e.preventDefault();
  });
  SDL_Event event{};
  event.type = SDL_QUIT;
  app_->handleEvent(event);
  EXPECT_FALSE(app_->exitCode());
  keep = false;
  app_->handleEvent(event);
  // An exit by closing the window has the code 0, which is different from having no code.
  EXPECT_EQ(app_->exitCode(), 0);
}

TEST_F(NativeApplicationTest, ExitKeepsTheCodeAndStopsTheLoop) {
  loop().setTimeout(10, [&] { app_->exit(3); });
  // The wait ends when the timer at 10 ms sets the code. A result of false would mean that the
  // one-second limit ran out first.
  EXPECT_TRUE(loop().runUntil([&] { return app_->exitCode().has_value(); }, 1s));
  EXPECT_EQ(app_->exitCode(), 3);
}

TEST_F(NativeApplicationTest, ThePointerAndTextArriveInDevicePixelsAndUtf8) {
  std::vector<std::string> trace;
  auto onPointer = [&](NativePointerEvent& e) {
    // The casts drop any fraction, so the trace reads "10,20" whatever number type the event uses.
    trace.push_back(e.type() + " " + std::to_string(static_cast<int>(e.x())) + "," +
                    std::to_string(static_cast<int>(e.y())) + (e.pressed() ? " pressed" : ""));
  };
  std::vector<Subscription> subs;
  for (EventType<NativePointerEvent> type :
       {NativePointerEvent::POINTER_DOWN, NativePointerEvent::POINTER_MOVE, NativePointerEvent::POINTER_UP})
    subs.push_back(app_->on(type, onPointer));
  subs.push_back(
      app_->on(NativeTextEvent::TEXT_INPUT, [&](NativeTextEvent& e) { trace.push_back(e.text()); }));
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 10;
  event.button.y = 20;
  app_->handleEvent(event);
  // SDL_Event is a union, so the motion fields share storage with the button fields written
  // before. The event is cleared before the next button release is built.
  event.type = SDL_MOUSEMOTION;
  event.motion.x = 15;
  event.motion.y = 25;
  app_->handleEvent(event);
  event = {};
  event.type = SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 15;
  event.button.y = 25;
  app_->handleEvent(event);
  // The trace has no entry for this release, so it ends with the left button's release and the
  // text.
  event.button.button = SDL_BUTTON_RIGHT;  // only the one pointer's button counts
  app_->handleEvent(event);
  event = {};
  event.type = SDL_TEXTINPUT;
  // The two bytes are one character in UTF-8 and must arrive unchanged. The size argument keeps
  // the copy within SDL's fixed array.
  std::snprintf(event.text.text, sizeof event.text.text, "%s", "\xC3\xA9");
  app_->handleEvent(event);
  EXPECT_EQ(trace, (std::vector<std::string>{"pointerDown 10,20 pressed", "pointerMove 15,25 pressed",
                                             "pointerUp 15,25", "\xC3\xA9"}));
}

TEST_F(NativeApplicationTest, KeepAwakeStopsTheScreenSaver) {
  // Switching it off first gives a known start, so the later true must come from the second call.
  app_->keepAwake(false);
  EXPECT_FALSE(app_->keptAwake());
  app_->keepAwake(true);
  EXPECT_TRUE(app_->keptAwake());
}

TEST_F(NativeApplicationTest, ADesktopHasNoSoftKeyboardRectangle) {
  // Here the optional itself is empty, unlike the closed fake keyboard, which reports a rectangle
  // of zeros. Asking for the keyboard does not change that.
  EXPECT_FALSE(app_->softKeyboard().rect());
  app_->softKeyboard().requestShow();
  EXPECT_FALSE(app_->softKeyboard().rect());
}

}  // namespace
}  // namespace qv
