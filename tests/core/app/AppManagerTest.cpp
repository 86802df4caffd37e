/*
 * Checks the process-wide AppManager from start-up to resizing: its layers, settings, launch
 * parameters, device report, coordinates and the pan that makes room for a soft keyboard. Most
 * tests go through startPhone, which measures a 1280 x 720 phone and initialises the manager on a
 * stage of that size. The loop's time is virtual, so animations are stepped by hand.
 */
#include "core/app/AppManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/events/GameEvent.h"
#include "core/net/UiHooks.h"
#include "core/storage/StorageManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/native/FakeSoftKeyboard.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageDamage.h"
#include "platform/tween/TweenEngine.h"
#include "support/TempDir.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// The manager, the tween engine and the data folder are static state, so each test starts by
// resetting them and uses a temporary folder of its own.
class AppManagerTest : public test::VirtualLoopTest {
 protected:
  AppManagerTest() {
    DataDirectory::set(dir.path());
    AppManager::resetForTesting();
    TweenEngine::resetForTesting();
    stage = Stage::create({.width = 1280, .height = 720});
  }
  // The body runs before the members are destroyed, so the manager is reset while the stage and
  // the temporary folder still exist.
  ~AppManagerTest() override {
    AppManager::resetForTesting();
    DataDirectory::set({});
  }
  // The order matters: the quality tier comes from the measured screen, the default settings come
  // from the tier, and init then lays stored values over them.
  AppManager& startPhone(const Json& params = Json::object()) {
    auto& device = AppManager::device();
    device.setDesktop(false);
    device.measure({1280, 720, 320, "Android"});
    AppManager::settings() = DisplaySettings::forTier(device.qualityTier());
    auto& app = AppManager::instance();
    app.init(stage, params);
    return app;
  }
  test::TempDir dir;
  std::shared_ptr<Stage> stage;
};

TEST_F(AppManagerTest, InitBuildsTheTwoLayersWithTheUiLayerScaledAbove) {
  auto& app = startPhone();
  ASSERT_EQ(stage->numChildren(), 2);
  EXPECT_EQ(stage->getChildAt(0), app.rootLayer());
  EXPECT_EQ(stage->getChildAt(1), app.uiLayer());
  // This phone has a logical height of 480, so the scale is 720 / 480 = 1.5.
  EXPECT_DOUBLE_EQ(app.uiLayer()->scaleX(), 1.5);
  EXPECT_EQ(AppManager::stage(), stage);
  EXPECT_TRUE(AppManager::managers().get<StorageManager>());
  EXPECT_EQ(AppManager::managers().get<StorageManager>()->ns(), "quarvyn");
}

TEST_F(AppManagerTest, StoredDisplaySettingsOverrideTheTier) {
  {
    // The block closes this storage before the manager opens the same namespace, so the values
    // have to come from the disk.
    StorageManager storage({.ns = "quarvyn"});
    storage.setVar("allowZoomHand", false);
    storage.setVar("textureDownscale", 1);
  }
  startPhone();
  EXPECT_FALSE(AppManager::settings().allowZoomHand);
  EXPECT_DOUBLE_EQ(AppManager::settings().textureDownscale, 1);
  EXPECT_TRUE(AppManager::settings().allowUIAnimations) << "high tier default stays";
}

TEST_F(AppManagerTest, StoredSettingsThatCannotBeReadAreToldToThePlayerOnce) {
  // SQLite looks for its write-ahead log under this name; 4096 bytes of x are not one.
  std::ofstream(dir.path() / "quarvyn.sqlite-wal", std::ios::binary) << std::string(4096, 'x');
  std::vector<std::string> warnings;
  UiHooks::install({.warn = [&](const std::string& message) { warnings.push_back(message); }});
  StorageDamage::resetForTesting();
  startPhone();
  // Time moves on before each look, so a warning put off to a later turn of the loop is counted as
  // well.
  loop().advance(16ms);
  EXPECT_EQ(warnings, std::vector<std::string>{StorageDamage::kPlayerMessage});
  StorageDamage::report("another damaged file");  // not told again
  loop().advance(16ms);
  EXPECT_EQ(warnings.size(), 1u);
  // The hook refers to the local list of warnings, so it must go before the test returns.
  UiHooks::resetForTesting();
  StorageDamage::resetForTesting();
}

// Flags may come as text or as numbers: "1" switches one on and 0 switches one off.
TEST_F(AppManagerTest, LaunchParameters) {
  auto& app = startPhone({{"defaultLanguage", "de"},
                          {"accessToken", "tok"},
                          {"showIntro", "1"},
                          {"allowFacebookConnect", 0},
                          {"userAgent", "agent"}});
  EXPECT_EQ(AppManager::switches().defaultLanguage, "de");
  EXPECT_EQ(app.accessToken(), "tok");
  EXPECT_TRUE(AppManager::switches().isNewRegistration);
  EXPECT_FALSE(AppManager::switches().allowFacebookConnect);
  EXPECT_EQ(app.userAgent(), "agent");
}

TEST_F(AppManagerTest, TheDeviceReportCarriesTheMeasuredDevice) {
  AppManager::device().measure({720, 1280, 320, "Android 13", "Maker Inc.", "arm64"});
  AppManager::switches().platformCode = "android";
  Json report = AppManager::deviceReport().toJson("", 0, "");
  // The report keeps the sides as they were measured, portrait here, and does not turn them to
  // landscape.
  EXPECT_EQ(report["screen"], "720x1280");
  EXPECT_EQ(report["dpi"], 320);
  EXPECT_EQ(report["os"], "Android 13");
  EXPECT_EQ(report["manufacturer"], "Maker Inc.");
  EXPECT_EQ(report["cpu"], "arm64");
  EXPECT_EQ(report["platform_code"], "android");
}

TEST_F(AppManagerTest, CoordinatesConvertInPlaceOrIntoANewPoint) {
  startPhone();
  Point point{30, 60};
  // The same address shows that the caller's point was changed. At a scale of 1.5, (30, 60)
  // becomes (20, 40), and (15, 3) becomes (10, 2).
  EXPECT_EQ(&AppManager::getUICoordinates(point), &point);
  EXPECT_EQ(point, (Point{20, 40}));
  AppManager::getSystemCoordinates(point);
  EXPECT_EQ(point, (Point{30, 60}));
  EXPECT_EQ(AppManager::getUICoordinatesFromList(15, 3), (Point{10, 2}));
}

TEST_F(AppManagerTest, SoftKeyboardPanStopsAtTheKeyboardsHeight) {
  auto& app = startPhone();
  // Without animations a pan lands at once, so the position can be read straight after the call.
  AppManager::settings().allowUIAnimations = false;
  auto keyboard = std::make_shared<FakeSoftKeyboard>(FakeSoftKeyboard::Config{{0, 420, 1280, 300}});
  keyboard->open({0, 420, 1280, 300});
  app.setSoftKeyboard(keyboard);
  app.removeUiPan();
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), 0) << "nothing to remove";
  // 600 is asked for, but the keyboard is 300 high, so the layer moves up by 300 only.
  app.panUiTo(600);
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), -300);
  EXPECT_TRUE(AppManager::switches().kbActive);
  app.panUiTo(100);  // a second field while the keyboard is open pans again
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), -300);
  app.removeUiPan();
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), 0);
  keyboard->close();
  app.panUiTo(600);
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), 0) << "no keyboard shown";
}

TEST_F(AppManagerTest, AnimatedPanTweensOverHalfASecond) {
  auto& app = startPhone();
  // No keyboard is set here, so nothing limits the pan to less than 200. The high tier leaves
  // animations on: at 100 ms the layer is still on its way, at 600 ms it has arrived.
  app.panUiTo(200);
  loop().advance(100ms);
  EXPECT_GT(app.uiLayer()->y(), -200);
  EXPECT_LT(app.uiLayer()->y(), 0);
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(app.uiLayer()->y(), -200);
}

TEST_F(AppManagerTest, DesktopResizeIsAnnounced) {
  AppManager::device().setDesktop(true);
  auto& app = AppManager::instance();
  app.init(stage);
  int changes = 0;
  auto listener = app.on(GameEvent::ON_DISPLAY_STATE_CHANGE, [&](GameEvent&) { ++changes; });
  // On the desktop the logical size follows the window, so one resize both fires the event once
  // and changes the profile's width.
  stage->setSize(1000, 600);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(AppManager::device().stageWidth(), 1000);
}

}  // namespace
}  // namespace qv
