/*
 * Turns SDL's event queue into the platform's own key, pointer, text and application events, and
 * passes a few requests, such as staying awake, quitting and opening an address, to SDL, the loop
 * and the URL opener. The loop drives it: each turn pumpEvents() drains the queue into
 * handleEvent(), which sorts by SDL type and dispatches to listeners before the next event is
 * taken. Window and background notices do not reach listeners directly; they pass through the
 * activation tracker, so only a real change of state is raised.
 */
#include "platform/native/NativeApplication.h"

#include <SDL.h>
#include <poll.h>

#include "platform/loop/FrameDemand.h"
#include "platform/native/KeyMap.h"
#include "platform/native/NativeAppEvent.h"
#include "platform/native/NativeKeyEvent.h"
#include "platform/native/NativePointerEvent.h"
#include "platform/native/NativeTextEvent.h"

namespace qv {

using Reason = ActivationTracker::Reason;

namespace {
constexpr int kPolledEventsMs = 8;
}  // namespace

// Construction is split from hooking into the loop because the callbacks need a weak pointer,
// which exists only once a shared pointer owns the object.
std::shared_ptr<NativeApplication> NativeApplication::create(Config config) {
  std::shared_ptr<NativeApplication> app(new NativeApplication(std::move(config)));
  // Held weakly, so a callback kept by the loop does not keep the application alive; once the last
  // owner is gone the pump does nothing.
  auto pump = [weak = std::weak_ptr<NativeApplication>(app)] {
    if (auto self = weak.lock()) self->pumpEvents();
  };
  app->poller_ = app->loop_.addPoller(pump);
  // An idle loop sleeps until the window system has something for it; without a descriptor to
  // wait on, the events are looked for every few milliseconds.
  const auto& window = app->config_.window;
  if (window && !window->headless()) {
    int events = window->eventDescriptor();
    if (events >= 0)
      app->windowEvents_ = app->loop_.watchFd(events, POLLIN, [pump](short) { pump(); });
    else
      FrameDemand::setIdleWaitLimit(app->loop_, kPolledEventsMs);
  }
  return app;
}

// config_ is declared first and takes over the argument, so the later initialisers must read
// config_ and not the moved-from parameter.
NativeApplication::NativeApplication(Config config)
    : config_(std::move(config)),
      loop_(config_.loop ? *config_.loop : Loop::main()),
      softKeyboard_(config_.softKeyboard ? config_.softKeyboard : std::make_shared<DesktopSoftKeyboard>()),
      urlOpener_(config_.urlOpener) {}

NativeApplication::~NativeApplication() = default;

void NativeApplication::pumpEvents() {
  // An application may run without a window, or outlive SDL's shutdown; with no event subsystem
  // there is nothing to poll.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
}

void NativeApplication::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      handleWindowEvent(event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      changeActivation(Reason::Background, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      changeActivation(Reason::Background, false);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event);
      break;
    case SDL_TEXTINPUT: {
      NativeTextEvent text(NativeTextEvent::TEXT_INPUT, event.text.text);
      dispatchEvent(text);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are dropped before pointerPressed_ is touched, so a right click in the
      // middle of a drag does not end it.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointerPressed_ = event.type == SDL_MOUSEBUTTONDOWN;
      handlePointer(pointerPressed_ ? NativePointerEvent::POINTER_DOWN : NativePointerEvent::POINTER_UP,
                    event.button.x, event.button.y, pointerPressed_);
      break;
    case SDL_MOUSEMOTION:
      handlePointer(NativePointerEvent::POINTER_MOVE, event.motion.x, event.motion.y, pointerPressed_);
      break;
    case SDL_QUIT: {
      NativeAppEvent quit(NativeAppEvent::QUIT_REQUESTED, true);
      // This is the member exit(), not the C library's: it stores the code and stops the loop,
      // then returns, so events still queued are handled in this same pump.
      if (dispatchEvent(quit)) exit(0);
      break;
    }
    default:
      break;  // touches reach us as the mouse events SDL makes of them
  }
}

void NativeApplication::handleWindowEvent(const SDL_Event& event) {
  struct WindowChange {
    SDL_WindowEventID id;
    Reason reason;
    bool holds;
  };
  // Each entry says whether a window event starts (true) or ends (false) a reason for being
  // inactive. Being maximised ends Minimized too, as a maximised window is no longer minimised.
  static constexpr WindowChange kChanges[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, Reason::NoFocus, false},
      {SDL_WINDOWEVENT_FOCUS_LOST, Reason::NoFocus, true},
      {SDL_WINDOWEVENT_MINIMIZED, Reason::Minimized, true},
      {SDL_WINDOWEVENT_RESTORED, Reason::Minimized, false},
      {SDL_WINDOWEVENT_MAXIMIZED, Reason::Minimized, false},
      {SDL_WINDOWEVENT_HIDDEN, Reason::Hidden, true},
      {SDL_WINDOWEVENT_SHOWN, Reason::Hidden, false},
  };
  // Events of other windows must not change this one's state. Without a configured window the
  // check is skipped and every window's events count.
  if (config_.window && event.window.windowID != config_.window->windowId()) return;
  // These events can leave the window without its current picture, so a present is requested.
  // Restored and shown are also in the table above and go on to change the activation.
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (config_.window) config_.window->requestPresent();
      break;
    default:
      break;
  }
  for (const auto& change : kChanges)
    if (change.id == event.window.event) changeActivation(change.reason, change.holds);
}

void NativeApplication::changeActivation(Reason reason, bool holds) {
  auto change = activation_.set(reason, holds);
  if (change == ActivationTracker::Change::None) return;
  NativeAppEvent event(change == ActivationTracker::Change::Activated ? NativeAppEvent::ACTIVATE
                                                                      : NativeAppEvent::DEACTIVATE);
  dispatchEvent(event);
}

void NativeApplication::handleKey(const SDL_Event& event) {
  const SDL_Keysym& sym = event.key.keysym;
  // KMOD_CTRL, KMOD_SHIFT and KMOD_ALT each combine the left and right key's bits, so any common
  // bit means the modifier is held.
  NativeKeyEvent::Key key{
      .keyCode = KeyMap::keyCode(sym.sym, sym.mod),
      .sdlKey = sym.sym,
      .ctrl = (sym.mod & KMOD_CTRL) != 0,
      .shift = (sym.mod & KMOD_SHIFT) != 0,
      .alt = (sym.mod & KMOD_ALT) != 0,
      .back = KeyMap::isBack(sym.sym, sym.mod),
      .repeat = event.key.repeat != 0,
  };
  NativeKeyEvent keyEvent(event.type == SDL_KEYDOWN ? NativeKeyEvent::KEY_DOWN : NativeKeyEvent::KEY_UP, key);
  dispatchEvent(keyEvent);
}

void NativeApplication::handlePointer(EventType<NativePointerEvent> type, int windowX, int windowY,
                                      bool pressed) {
  // Window coordinates stand when there is no window to map through. With a window 960 wide
  // showing a device 1920 wide, x = 480 becomes 480 * 1920 / 960 = 960.
  double x = windowX;
  double y = windowY;
  if (config_.window) config_.window->toDevicePixels(windowX, windowY, x, y);
  NativePointerEvent pointer(type, x, y, pressed);
  dispatchEvent(pointer);
}

void NativeApplication::keepAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Asks SDL instead of remembering the last keepAwake() call, so it reports the setting in force
// even if that was never called.
bool NativeApplication::keptAwake() const {
  return SDL_IsScreenSaverEnabled() == SDL_FALSE;
}

// A later call overwrites the earlier code.
void NativeApplication::exit(int code) {
  exitCode_ = code;
  loop_.quit();
}

bool NativeApplication::openUrl(const std::string& address) {
  return urlOpener_.open(address).has_value();
}

}  // namespace qv
