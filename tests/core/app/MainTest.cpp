/*
 * Drives the application's entry object on a virtual loop, with a 480 by 320 stage and two
 * counting callbacks standing for the phone's exit and keep-awake. A test first calls initialise,
 * which sets up the state shared through AppManager, then acts through the stage's key presses,
 * the section manager or setActive, and reads the outcome from that shared state and the counters.
 * As the managers, the section registry and the modal back handler are static, the fixture clears
 * them on both sides of a test.
 */
#include "core/app/Main.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/DataDirectory.h"
#include "platform/tween/TweenEngine.h"
#include "support/TempDir.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A section that counts the Back presses handed to it. It reports itself displayed before
// displaySection returns, so no later event is needed to finish the display.
class CountingSection : public BaseSection {
 public:
  using BaseSection::BaseSection;
  void goBack() override { ++backs; }
  void displaySection(Callback callback, Args params) override {
    BaseSection::displaySection(std::move(callback), std::move(params));
    sectionDisplayed();
  }
  int backs = 0;
};

class MainTest : public test::VirtualLoopTest {
 protected:
  // Members are built before this body runs, so dir already has its path here, and main is already
  // constructed when the singletons are reset. The resets therefore have to stay ahead of
  // initialise, which fills them.
  MainTest() {
    DataDirectory::set(dir.path());
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    TweenEngine::resetForTesting();
    Main::modalBackHandler() = nullptr;
  }
  // The body runs before the members go, so the data directory is unset while the temporary one
  // still exists.
  ~MainTest() override {
    Main::modalBackHandler() = nullptr;
    NamedRegistry<BaseSection, BaseSection::Config>::resetForTesting();
    SectionManager::resetForTesting();
    AppManager::resetForTesting();
    DataDirectory::set({});
  }
  test::TempDir dir;
  std::shared_ptr<Stage> stage = Stage::create({.width = 480, .height = 320});
  int exits = 0, awake = 0;
  Main main{stage,
            {.screen = {480, 320, 160, "Android"},
             .deviceLanguage = "en-US",
             .exit = [this] { ++exits; },
             .keepAwake = [this] { ++awake; }}};
};

TEST_F(MainTest, StartSetsThePhoneBuildTheTierAndTheScale) {
  main.initialise(stage);
  EXPECT_EQ(awake, 1);
  EXPECT_EQ(AppManager::switches().platformCode, "android");
  EXPECT_FALSE(AppManager::device().isDesktop());
  EXPECT_FALSE(AppManager::switches().fullScreenAvailable);
  EXPECT_TRUE(AppManager::switches().allowChangeServer);
  EXPECT_EQ(AppManager::switches().defaultLanguage, "en-US");
  // The width is in scaled units: the layer's scale is 320 / 480, and 480 pixels divided by that
  // give 720.
  EXPECT_EQ(AppManager::device().stageWidth(), 720);
  EXPECT_FALSE(AppManager::settings().allowUIAnimations) << "low tier";
  EXPECT_DOUBLE_EQ(AppManager::instance().uiLayer()->scaleX(), 320.0 / 480);
  AppManager::switches().exitProcedure();
  EXPECT_EQ(exits, 1);
}

TEST_F(MainTest, BackGoesToTheNewestModalWindowElseTheSectionAndNeverCloses) {
  main.initialise(stage);
  std::shared_ptr<CountingSection> section;
  // The key carries a prefix that moveToSection is not given. The factory also keeps the section
  // in the test's own pointer, which stays null until the factory has run.
  NamedRegistry<BaseSection, BaseSection::Config>::add("quarvyn.section.GamePage",
                                                       [&](const BaseSection::Config& c) {
                                                         section = std::make_shared<CountingSection>(c);
                                                         return section;
                                                       });
  SectionManager::moveToSection("GamePage");
  loop().advance(100ms);
  int heardOnApp = 0;
  auto copies = AppManager::instance().on(
      KeyboardEvent::kKeyDown, [&](KeyboardEvent& e) { heardOnApp += e.keyCode() == KeyCode::kBack; });
  int modalBacks = 0;
  bool modalOpen = true;
  Main::modalBackHandler() = [&] {
    if (modalOpen) ++modalBacks;
    return modalOpen;
  };
  // keyDown returns false when a listener has prevented the default action.
  EXPECT_FALSE(stage->keyDown(KeyCode::kBack)) << "the default is always prevented";
  EXPECT_EQ(modalBacks, 1);
  EXPECT_EQ(section->backs, 0);
  modalOpen = false;
  stage->keyDown(KeyCode::kBack);
  EXPECT_EQ(section->backs, 1);
  // Both presses were heard here, including the first one, which the modal handler took.
  EXPECT_EQ(heardOnApp, 2);
  EXPECT_FALSE(stage->keyDown(KeyCode::kEscape));
  EXPECT_EQ(exits, 0);
}

TEST_F(MainTest, BackgroundAndForegroundAreAnnouncedOnTheApplicationObject) {
  main.initialise(stage);
  std::vector<std::string> heard;
  auto off = AppManager::instance().on(Main::kDeactivate, [&](Event& e) { heard.push_back(e.type()); });
  auto on = AppManager::instance().on(Main::kActivate, [&](Event& e) { heard.push_back(e.type()); });
  main.setActive(false);
  main.setActive(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
}  // namespace qv
