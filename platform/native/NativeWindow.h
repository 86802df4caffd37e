#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;

namespace qv {

// The GL dialect of a context: OpenGL ES 3.0, or desktop GL 3.3 core where ES is unavailable.
// Code keeps to what both offer (the ES 3.0 subset).
enum class GlApi { Es30, Core33 };

// The SDL window with its GL context. The screen draws at the device's pixel size; a visible
// window larger than the display is shown scaled down, and a hidden (headless) window is never
// shown. SDL's video subsystem, once started for a window, stays up until the process ends.
class NativeWindow {
 public:
  struct Config {
    std::string title = "Quarvyn";
    int width = 0;  // device pixels the screen renders at
    int height = 0;
    bool headless = false;     // never shown; SDL's offscreen driver unless SDL_VIDEODRIVER names one
    std::optional<GlApi> api;  // unset: ES 3.0 first, then GL 3.3 core
  };

  // Uses SDL's offscreen video driver and dummy audio driver unless SDL_VIDEODRIVER or SDL_AUDIODRIVER
  // names another. Call it before anything starts SDL (such as NativeDevice::fromMachine) in a headless run.
  static void selectHeadlessDrivers();

  // Once every window is gone, as the process ends: SDL and the GL driver stop, and the threads
  // they started are joined, so nothing runs beside the exit's own work (the leak checker's).
  static void endVideoForTheProcess();

  // Nothing, with the reason in *error, when no window or no GL context can be made, or when a
  // visible one has no display to show on (SDL would have drawn it offscreen).
  static std::shared_ptr<NativeWindow> create(const Config& config, std::string* error = nullptr);
  ~NativeWindow();
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  unsigned windowId() const;
  GlApi api() const { return api_; }
  bool headless() const { return headless_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The size of the window's own framebuffer in pixels (differs from width and height when the
  // window is shown scaled down or on a high-density display).
  void drawableSize(int& width, int& height) const;
  // A window position (as SDL reports pointer events) in device pixels.
  void toDevicePixels(int windowX, int windowY, double& x, double& y) const;

  // The descriptor that turns readable when the window system has events for the window (the
  // X connection's); -1 where SDL keeps none to wait on.
  int eventDescriptor() const;

  void makeCurrent();
  void swap();

  // A visible window keeps its last presented frame; after the system has lost it (exposed,
  // resized, restored) the screen presents again even when nothing changed.
  void requestPresent() { presentRequested_ = true; }
  bool takePresentRequest() { return std::exchange(presentRequested_, false); }
  bool presentRequested() const { return presentRequested_; }

 private:
  NativeWindow() = default;
  bool open(const Config& config, GlApi api, std::string& error);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi api_ = GlApi::Es30;
  bool headless_ = false;
  int width_ = 0;
  int height_ = 0;
  bool presentRequested_ = false;
};

}  // namespace qv
