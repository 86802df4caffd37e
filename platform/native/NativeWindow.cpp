#include "platform/native/NativeWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx3d/GlContextLife.h"
#include "platform/native/LeakCheckerKeptCaches.h"
#include "platform/native/LoadedLibraries.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return qv::kLeakCheckerKeptCaches;
}
#endif

namespace qv {

namespace {

void setContextAttributes(GlApi api) {
  SDL_GL_ResetAttributes();
  if (api == GlApi::Es30) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  // The screen renders into its own framebuffer, so the window's needs neither depth nor stencil.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The window size that shows width x height whole, shrunk to fit the display when it is larger.
void fittedWindowSize(int width, int height, int& windowWidth, int& windowHeight) {
  windowWidth = width;
  windowHeight = height;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  double factor =
      std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
  windowWidth = std::max(1, static_cast<int>(std::floor(width * factor)));
  windowHeight = std::max(1, static_cast<int>(std::floor(height * factor)));
}

// SDL's video and its GL library, started once and kept until the process ends. SDL unloads the
// GL driver with the last GL window; holding a reference of our own keeps a later window from
// loading it again (and the driver's memory from looking lost to the leak checker).
bool& videoStarted() {
  static bool started = false;
  return started;
}

bool startVideoForTheProcess(std::string& error) {
  bool& started = videoStarted();
  if (started) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    error = std::string("no GL library: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  started = true;
  return true;
}

// SDL takes its offscreen driver when no window system answers (an X server not up yet, a
// DISPLAY that names nothing): a visible window would then show nowhere and its events be polled.
std::string displayMissing(bool headless) {
  if (headless) return {};
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (!driver || (named && *named && SDL_strcasecmp(named, driver) == 0)) return {};
  if (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0) return {};
  const char* display = std::getenv("DISPLAY");
  return std::string("no display to show the window on (DISPLAY=") + (display ? display : "") +
         "); run with --headless to draw without one";
}

}  // namespace

void NativeWindow::endVideoForTheProcess() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    // Our own reference to the GL library goes first: with the last window it takes the software
    // GL's screen down, whose rasteriser and worker threads would otherwise outlive main().
    LoadedLibraries::keepMappedUntilExit();
    if (videoStarted()) SDL_GL_UnloadLibrary();
    videoStarted() = false;
  }
  // The sound's owner closes the audio itself: an idle mixer holds its device locked to keep the
  // audio thread asleep, and quitting the audio under that lock would wait on it for ever.
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO);
  else
    SDL_Quit();
}

int NativeWindow::eventDescriptor() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11 &&
      info.info.x11.display)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

void NativeWindow::selectHeadlessDrivers() {
  const char* named = std::getenv("SDL_VIDEODRIVER");
  if (!named || !*named) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A machine without a screen seldom has a sound card; probing one only prints the driver's errors.
  const char* audio = std::getenv("SDL_AUDIODRIVER");
  if (!audio || !*audio) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

std::shared_ptr<NativeWindow> NativeWindow::create(const Config& config, std::string* error) {
  std::string reason = "the window needs a positive size";
  if (config.width > 0 && config.height > 0) {
    if (config.headless) selectHeadlessDrivers();
    std::shared_ptr<NativeWindow> window(new NativeWindow());
    if (startVideoForTheProcess(reason) && (reason = displayMissing(config.headless)).empty()) {
      for (GlApi api : {GlApi::Es30, GlApi::Core33}) {
        if (config.api && *config.api != api) continue;
        if (window->open(config, api, reason)) return window;
      }
    }
  }
  if (error) *error = reason;
  return nullptr;
}

bool NativeWindow::open(const Config& config, GlApi api, std::string& error) {
  close();
  setContextAttributes(api);
  headless_ = config.headless;
  width_ = config.width;
  height_ = config.height;
  int windowWidth = width_;
  int windowHeight = height_;
  if (!headless_) fittedWindowSize(width_, height_, windowWidth, windowHeight);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             windowWidth, windowHeight, flags);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no GL context: ") + SDL_GetError();
    close();
    return false;
  }
  api_ = api;
  GlContextLife::begin();
  // The loop paces frames; waiting for the display in swap would stall everything else.
  SDL_GL_SetSwapInterval(0);
  return true;
}

void NativeWindow::close() {
  if (context_) {
    GlContextLife::end();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

NativeWindow::~NativeWindow() {
  close();
}

unsigned NativeWindow::windowId() const {
  return SDL_GetWindowID(window_);
}

void NativeWindow::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void NativeWindow::toDevicePixels(int windowX, int windowY, double& x, double& y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  x = windowWidth > 0 ? static_cast<double>(windowX) * width_ / windowWidth : windowX;
  y = windowHeight > 0 ? static_cast<double>(windowY) * height_ / windowHeight : windowY;
}

void NativeWindow::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void NativeWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace qv
