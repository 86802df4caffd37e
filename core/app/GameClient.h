#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/native/LaunchOptions.h"

namespace qv {

class NativeApplication;
class NativeWindow;
class Screen;
class Stage;
class StageLayerImage;
class MainPreloader;
class Main;

// The running client: the window in the device's size, the stage drawn into it through the
// compositor, native input fed to the stage, the launcher and then the entry point, and the
// test hooks of the command line (virtual clock, timed screenshots, exit after a run time).
class GameClient {
 public:
  static int run(int argc, const char* const* argv);

  explicit GameClient(LaunchOptions options);
  ~GameClient();
  // Builds everything; an error text when the window or the screen cannot be made.
  std::string start();
  int loop();
  void shutdown();

 private:
  void wireInput();
  void applyServerOverrides();
  void scheduleTestHooks();
  std::string startMainProgram();

  LaunchOptions options_;
  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<NativeApplication> native_;
  std::shared_ptr<Screen> screen_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<StageLayerImage> stageImage_;
  std::unique_ptr<MainPreloader> launcher_;
  std::unique_ptr<Main> main_;
  std::vector<Subscription> subscriptions_;
  bool quit_ = false;
};

}  // namespace qv
