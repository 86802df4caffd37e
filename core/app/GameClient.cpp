#include "core/app/GameClient.h"

#include <cstdio>
#include <filesystem>

#include "core/app/AppManager.h"
#include "core/app/ClockReport.h"
#include "core/app/Main.h"
#include "core/app/MainPreloader.h"
#include "core/app/ProgramClock.h"
#include "core/app/TestScriptPlayer.h"
#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "core/net/ServerLog.h"
#include "core/net/UiHooks.h"
#include "core/section/SectionManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/gfx3d/GpuInfo.h"
#include "platform/lifetime/FreedMemory.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/native/NativeAppEvent.h"
#include "platform/native/NativeApplication.h"
#include "platform/native/NativeDevice.h"
#include "platform/native/NativeKeyEvent.h"
#include "platform/native/NativePointerEvent.h"
#include "platform/native/NativeTextEvent.h"
#include "platform/native/NativeWindow.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/native/SoftKeyboardFocus.h"
#include "platform/screen/Screen.h"
#include "platform/screen/StageLayerImage.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/InstallFiles.h"
#include "platform/storage/KeyValueStore.h"

namespace qv {

namespace {
const std::vector<std::filesystem::path> kRequiredData = {
    "data/skins/theme.json", "data/fonts/DejaVuSans.ttf", "content/manifest/packaged-images.txt"};

constexpr double kFailureShownMs = 8000;

std::shared_ptr<Clock> clockFor(const LaunchOptions& options) {
  if (options.virtualClock) return std::make_shared<VirtualClock>();
  return std::make_shared<SteadyClock>();
}
}  // namespace

int GameClient::run(int argc, const char* const* argv) {
  FreedMemory::keepLargeBlocksApart();
  auto started = std::chrono::steady_clock::now();
  auto parsed = LaunchOptions::parse(argc, argv);
  if (parsed.help) {
    std::fputs(LaunchOptions::usage().c_str(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "quarvyn: %s\n%s", parsed.error.c_str(), LaunchOptions::usage().c_str());
    return 2;
  }
  // A handler that fails on a bad server record is reported to the server; the client goes on.
  ServerLog::installFailureReporter();
  int code = 1;
  {
    GameClient client(*parsed.options, started);
    std::string error = client.start();
    if (error.empty())
      code = client.loop();
    else
      std::fprintf(stderr, "quarvyn: %s\n", error.c_str());
  }
  NativeWindow::endVideoForTheProcess();
  return code;
}

GameClient::GameClient(LaunchOptions options, std::chrono::steady_clock::time_point started)
    : options_(std::move(options)), started_(started), loop_(clockFor(options_)) {}

GameClient::StoreCloser::~StoreCloser() {
  KeyValueStore::closeAll();
}

// The members end in the reverse of their order: everything that holds the loop before the loop.
GameClient::~GameClient() {
  // The 3D views are drawn by the screen: they let go of it before the members end.
  View3DHost::install({});
}

std::string GameClient::start() {
  services_.emplace();
  Log::setVerbose(options_.verbose);
  if (!options_.dataDir.empty()) DataDirectory::set(options_.dataDir);
  if (!options_.dataRoot.empty()) InstallFiles::setRoot(options_.dataRoot);
  // Without its skins, fonts and pictures the client could only show an empty screen.
  if (auto missing = InstallFiles::missing(kRequiredData); !missing.empty())
    return InstallFiles::missingMessage(missing);
  applyServerOverrides();
  ProgramClock::start();
  if (options_.headless) NativeWindow::selectHeadlessDrivers();
  NativeDevice device = NativeDevice::resolve(options_);
  // The window is the physical screen, always landscape.
  int width = static_cast<int>(std::max(device.resolutionX, device.resolutionY));
  int height = static_cast<int>(std::min(device.resolutionX, device.resolutionY));
  std::string error;
  window_ = NativeWindow::create({.width = width, .height = height, .headless = options_.headless}, &error);
  if (!window_) return "cannot open the window: " + error;
  installGpuCheck();
  screen_ = Screen::create({.window = window_, .clearColour = 0xFF000000}, &error);
  if (!screen_) return "cannot draw to the window: " + error;
  View3DHost::install(screen_);
  // On the wall clock, so a benchmark can set it against the moment it launched the process.
  screen_->onFirstPresent([] {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    Log::info("first frame presented at unix-us " +
              std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()));
  });
  stage_ = Stage::create({.width = width, .height = height, .color = 0x000000});
  stageImage_ = StageLayerImage::create(stage_);
  screen_->compositor().setImageLayer(ImageLayerSlot::Ui, stageImage_);
  UrlOpener::Config opener;
  if (!options_.urlOpener.empty()) opener.program = options_.urlOpener;
  native_ = NativeApplication::create({.window = window_, .urlOpener = opener});
  installBrowser();
  wireInput();
  screen_->start();

  DeviceProfile::Measurement screen{double(device.resolutionX),
                                    double(device.resolutionY),
                                    device.dpi,
                                    device.osName,
                                    device.manufacturer,
                                    device.processor};
  main_ = std::make_unique<Main>(
      stage_, Main::Environment{.screen = screen,
                                .deviceLanguage = device.languages.empty() ? "en" : device.languages.front(),
                                .exit = [this] { native_->exit(0); },
                                .keepAwake = [this] { native_->keepAwake(true); }});
  startLauncher(width, height, screen);
  scheduleTestHooks();
  return startScript();
}

void GameClient::startLauncher(int width, int height, const DeviceProfile::Measurement& screen) {
  // The launcher draws on a stage of its own, shown as the compositor's cover layer: its white
  // screen fades as the layer's opacity over the entry point's first screen, with no redrawing.
  launcherStage_ = Stage::create({.width = width, .height = height, .color = 0xFFFFFF});
  launcherImage_ = StageLayerImage::create(launcherStage_);
  screen_->compositor().setImageLayer(ImageLayerSlot::Cover, launcherImage_);
  launcher_ = std::make_unique<MainPreloader>(MainPreloader::Config{
      .stage = launcherStage_,
      .screen = screen,
      .loadMainProgram = [this] { return startMainProgram(); },
      .handOver =
          [this] {
            Log::info("launcher handed over");
            loop_.defer([this] {
              screen_->compositor().setImageLayer(ImageLayerSlot::Cover, nullptr);
              launcherImage_.reset();
              // Its picture, texture and caches were full screens of pixels: given back now.
              FreedMemory::returnToSystem();
            });
          },
      .fail =
          [this](const std::string& message) {
            std::fprintf(stderr, "quarvyn: %s\n", message.c_str());
            // The launcher shows the reason for a while before the end.
            loop_.setTimeout(kFailureShownMs, [this] { native_->exit(1); });
          },
      .setLayerOpacity =
          [this](double opacity) {
            screen_->compositor().setPlacement(ImageLayerSlot::Cover, {.alpha = opacity});
          }});
}

bool GameClient::launcherCovers() const {
  return launcher_ && !launcher_->handedOver();
}

std::filesystem::path GameClient::screenshotDir() const {
  return options_.screenshotDir.empty() ? "screens" : options_.screenshotDir;
}

std::string GameClient::startScript() {
  if (options_.scriptPath.empty()) return {};
  std::string error;
  auto script = TestScript::load(options_.scriptPath, &error);
  if (!script) return "script " + error;
  script_ = std::make_unique<TestScriptPlayer>(TestScriptPlayer::Config{
      .script = std::move(*script),
      .stage = stage_,
      .cover = launcherStage_,
      .screenshotDir = screenshotDir(),
      .screenshot =
          [this](const std::filesystem::path& file, TestScriptPlayer::ScreenshotDone done) {
            screen_->requestScreenshot(file, std::move(done));
          },
      .exit = [this](int code) { native_->exit(code); },
      .print = {},
      .wallStart = started_});
  script_->start();
  return {};
}

void GameClient::applyServerOverrides() {
  auto split = [](const std::string& hostAndPort, std::string& host, int& port) {
    auto colon = hostAndPort.rfind(':');
    host = hostAndPort.substr(0, colon);
    if (colon != std::string::npos) port = std::atoi(hostAndPort.c_str() + colon + 1);
  };
  Servers::Settings settings = Servers::settings();
  if (!options_.coordinator.empty())
    split(options_.coordinator, settings.coordinatorHost, settings.coordinatorPort);
  if (!options_.contentHost.empty()) settings.cdnHost = options_.contentHost;
  Servers::configure(settings);
  if (options_.httpPort) ServerLink::setHttpPort(options_.httpPort);
  AppManager::instance().setServerPorts(options_.ports);
}

std::string GameClient::startMainProgram() {
  // The entry point's root sits under the launcher's cover layer until the hand-over.
  main_->initialise(stage_, options_.parameters);
  AppManager::instance().setSoftKeyboard(native_->softKeyboardPtr());
  softKeyboardFocus_ = std::make_unique<SoftKeyboardFocus>(stage_, native_->softKeyboardPtr());
  return {};
}

void GameClient::installGpuCheck() {
  // The window's context is current now: the start-up judges the driver it will draw with.
  const GpuInfo gpu = GpuInfo::query();
  Log::info("GPU: " + gpu.description());
  AppManager::instance().startUpScreens().gpuSupported = [supported = gpu.supported] { return supported; };
}

void GameClient::installBrowser() {
  UiHooks::setOpenUrl(
      [native = std::weak_ptr<NativeApplication>(native_)](const std::string& url) -> std::string {
        if (!UrlOpener::isAllowed(url)) return "This address cannot be opened.";
        auto app = native.lock();
        return app && app->openUrl(url) ? std::string() : "No browser is available.";
      });
}

void GameClient::wireInput() {
  // The launcher's white screen takes the pointer until it has handed over, as it covers the stage.
  subscriptions_.push_back(native_->on(NativePointerEvent::POINTER_DOWN, [this](NativePointerEvent& e) {
    if (!launcherCovers()) stage_->pointerDown(e.x(), e.y());
  }));
  subscriptions_.push_back(native_->on(NativePointerEvent::POINTER_MOVE, [this](NativePointerEvent& e) {
    if (!launcherCovers()) stage_->pointerMove(e.x(), e.y());
  }));
  subscriptions_.push_back(native_->on(NativePointerEvent::POINTER_UP, [this](NativePointerEvent& e) {
    if (!launcherCovers()) stage_->pointerUp(e.x(), e.y());
  }));
  subscriptions_.push_back(native_->on(NativeKeyEvent::KEY_DOWN, [this](NativeKeyEvent& e) {
    int code = e.isBack() ? KeyCode::kBack : e.keyCode();
    if (!stage_->keyDown(code)) e.preventDefault();
  }));
  subscriptions_.push_back(native_->on(NativeKeyEvent::KEY_UP, [this](NativeKeyEvent& e) {
    stage_->keyUp(e.isBack() ? KeyCode::kBack : e.keyCode());
  }));
  subscriptions_.push_back(
      native_->on(NativeTextEvent::TEXT_INPUT, [this](NativeTextEvent& e) { stage_->textInput(e.text()); }));
  subscriptions_.push_back(native_->on(NativeAppEvent::ACTIVATE, [this](NativeAppEvent&) {
    if (main_) main_->setActive(true);
  }));
  subscriptions_.push_back(native_->on(NativeAppEvent::DEACTIVATE, [this](NativeAppEvent&) {
    if (main_) main_->setActive(false);
  }));
}

void GameClient::scheduleTestHooks() {
  if (loop_.isVirtual()) clockReport_ = std::make_unique<ClockReport>(loop_, options_.clockName);
  std::filesystem::path dir = screenshotDir();
  for (int at : options_.screenshotAtMs) {
    loop_.setTimeout(at, [this, dir, at] {
      screen_->requestScreenshot(dir / ("at-" + std::to_string(at) + "ms.png"), [at](bool written) {
        if (!written) std::fprintf(stderr, "quarvyn: the screenshot at %d ms could not be written\n", at);
      });
    });
  }
  if (options_.exitAfterMs > 0) loop_.setTimeout(options_.exitAfterMs, [this] { native_->exit(0); });
}

int GameClient::loop() {
  if (loop_.isVirtual()) {
    // One frame of virtual time per turn. While an answer is owed, a turn first waits up to 2 ms
    // of real time for the network, so the answer still arrives within a few virtual frames;
    // otherwise nothing is waited for, and a run goes as fast as its frames are drawn.
    bool awaiting = true;
    while (!native_->exitCode()) {
      loop_.runOnce(awaiting ? 2 : 0);
      // Ahead of the run's other clients: their time catches up first.
      if (clockReport_ && clockReport_->holding()) {
        awaiting = true;
        continue;
      }
      loop_.advance(std::chrono::microseconds(16'667));
      awaiting = ServerLink::awaitingAnswers();
    }
  } else {
    loop_.run();
  }
  return native_->exitCode().value_or(0);
}

}  // namespace qv
