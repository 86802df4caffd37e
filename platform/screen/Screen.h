#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx3d/View3DHost.h"
#include "platform/loop/Loop.h"
#include "platform/native/NativeWindow.h"
#include "platform/screen/Compositor.h"
#include "platform/screen/FrameFence.h"

namespace qv {

// The presented screen: on the loop's frames (at FramePriority::kRender) it composes a frame when
// something changed and shows it in the window, and it asks for frames only while something did; a headless
// window shows nothing, but frames are rendered all the same and screenshots can be taken of them.
class Screen : public View3DHost {
 public:
  struct Config {
    std::shared_ptr<NativeWindow> window;    // its size is the screen's
    std::uint32_t clearColour = 0xFF000000;  // 0xAARRGGBB under everything
    Loop* loop = nullptr;                    // unset: Loop::main()
  };
  using ScreenshotDone = std::function<void(bool written)>;

  static std::shared_ptr<Screen> create(Config config, std::string* error = nullptr);
  ~Screen() override;

  Compositor& compositor() { return *compositor_; }
  // The 3D views drawn on the world layer, under the 2D layers.
  void addView(std::shared_ptr<View3D> view) override { compositor_->addView(std::move(view)); }
  void removeView(const std::shared_ptr<View3D>& view) override { compositor_->removeView(view); }
  NativeWindow& window() { return *config_.window; }

  // Renders on the loop's frames from now on, until stop().
  void start();
  void stop();
  bool running() const { return frames_.active(); }

  // One frame: compose when needed, present to a visible window, write requested screenshots.
  // True when a new frame was composed.
  bool renderFrame();
  // Written as PNG after the next frame; done (when given) says whether it was.
  void requestScreenshot(std::filesystem::path path, ScreenshotDone done = {});

  std::uint64_t presentedFrames() const { return presentedFrames_; }
  // Loop time of the first presented frame, in microseconds.
  std::optional<std::int64_t> firstPresentedAtMicros() const { return firstPresentedAt_; }
  // Called once, right after the first frame was presented (the start-up's end, for benchmarks).
  void onFirstPresent(std::function<void()> listener) { firstPresentListener_ = std::move(listener); }

 private:
  struct ScreenshotRequest {
    std::filesystem::path path;
    ScreenshotDone done;
  };

  explicit Screen(Config config);
  void present();

  Config config_;
  Loop& loop_;
  std::unique_ptr<Compositor> compositor_;
  FrameFence lastFrame_;
  std::vector<ScreenshotRequest> screenshots_;
  Subscription frames_;
  Subscription demand_;
  std::uint64_t presentedFrames_ = 0;
  std::optional<std::int64_t> firstPresentedAt_;
  std::function<void()> firstPresentListener_;
};

}  // namespace qv
