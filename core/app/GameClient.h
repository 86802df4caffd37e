#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/app/AppServices.h"
#include "core/app/DeviceProfile.h"
#include "platform/event/Subscription.h"
#include "platform/lifetime/CurrentInstance.h"
#include "platform/loop/Loop.h"
#include "platform/native/LaunchOptions.h"
#include "platform/tween/TweenEngine.h"

namespace qv {

class NativeApplication;
class NativeWindow;
class Screen;
class Stage;
class StageLayerImage;
class MainPreloader;
class Main;
class TestScriptPlayer;
class ClockReport;
class SoftKeyboardFocus;

// The running client: the window in the device's size, the stage drawn into it through the
// compositor, native input fed to the stage, the launcher and then the entry point, and the
// test hooks of the command line (virtual clock, timed screenshots, exit after a run time).
class GameClient {
 public:
  static int run(int argc, const char* const* argv);

  explicit GameClient(LaunchOptions options,
                      std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());
  ~GameClient();
  // Builds everything; an error text when the window or the screen cannot be made.
  std::string start();
  int loop();

 private:
  void wireInput();
  // The start-up's GPU check reads the window's own driver.
  void installGpuCheck();
  void startLauncher(int width, int height, const DeviceProfile::Measurement& screen);
  bool launcherCovers() const;
  // Links open in the system browser through the native application.
  void installBrowser();
  void applyServerOverrides();
  void scheduleTestHooks();
  std::string startMainProgram();
  std::string startScript();
  std::filesystem::path screenshotDir() const;

  // In dependency order: each member may use those above it, and they end in reverse order.
  // Ends last: whoever still holds a store, the settings reach the main file.
  struct StoreCloser {
    ~StoreCloser();
  } closeStores_;
  LaunchOptions options_;
  std::chrono::steady_clock::time_point started_;
  // The client's loop and tweens, current for their class-wide lookups while the client lives.
  Loop loop_;
  CurrentInstance<Loop> currentLoop_{loop_};
  TweenEngine tweens_{loop_};
  CurrentInstance<TweenEngine> currentTweens_{tweens_};
  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<NativeApplication> native_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<StageLayerImage> stageImage_;
  std::shared_ptr<Stage> launcherStage_;
  std::shared_ptr<StageLayerImage> launcherImage_;
  std::shared_ptr<Screen> screen_;
  std::vector<Subscription> subscriptions_;
  std::optional<AppServices> services_;
  std::unique_ptr<Main> main_;
  std::unique_ptr<MainPreloader> launcher_;
  std::unique_ptr<SoftKeyboardFocus> softKeyboardFocus_;
  std::unique_ptr<TestScriptPlayer> script_;
  std::unique_ptr<ClockReport> clockReport_;
};

}  // namespace qv
