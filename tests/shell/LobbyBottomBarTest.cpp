/*
 * Checks the lobby's bottom bar: where its buttons stand, which windows they open, the order of
 * its tips and the life of the tasks in its strip. The fixture lays out one bar for each test, and
 * the layout test builds further bars for its own stage widths. Windows and tasks leave with a
 * delay, so settle() stands between closing something and checking that it is gone. The purchase
 * window comes from a global hook that the fixture clears at the end.
 */
#include <gtest/gtest.h>

#include "game/hero/PurchaseHooks.h"
#include "platform/display/MouseEvent.h"
#include "shell/ShellTestFixture.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/BottomBarTask.h"
#include "ui/audio/AudioSettings.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class LobbyBottomBarTest : public test::ShellTest {
 protected:
  // The hooks are global, and a test's hook captures a local counter by reference, so it must not
  // live on into the next test.
  ~LobbyBottomBarTest() override { PurchaseHooks::hooks() = {}; }

  // Built after the base fixture's constructor has run, since members are initialised after the
  // base class.
  std::shared_ptr<BottomBar> bar = [] {
    auto made = BottomBar::create();
    made->doLayout();
    return made;
  }();
  static void click(const std::shared_ptr<DisplayObject>& part) {
    // Returns from click() only: a missing part is reported as a failure, but the calling test
    // goes on.
    ASSERT_NE(part, nullptr);
    MouseEvent event(MouseEvent::kClick, true);
    part->dispatchEvent(event);
  }
  // Makes a task that belongs to no bar yet; addTask() puts it into the strip.
  static std::shared_ptr<BottomBarTask> task(const std::string& id) {
    BottomBarTask::Config config;
    config.taskId = id;
    config.width = 80;
    config.height = 30;
    return make<BottomBarTask>(config);
  }
};

TEST_F(LobbyBottomBarTest, TheButtonsStandApartFromTheStagesRightEdgeAndTheStripFillsTheRest) {
  for (double width : {800.0, 1280.0, 2560.0}) {
    SCOPED_TRACE(width);
    // Set before the bar is created, so the bar meets the new width from the start.
    context().setStage(width, 600);
    auto sized = BottomBar::create();
    sized->doLayout();
    auto left = [&](const char* name) { return sized->part(name)->x(); };
    auto right = [&](const char* name) { return left(name) + sized->part(name)->width(); };
    EXPECT_DOUBLE_EQ(sized->height(), BottomBar::kHeight);
    EXPECT_DOUBLE_EQ(sized->y(), 600 - BottomBar::kHeight);
    // The chain runs from right to left, each button placed against the left edge of the one
    // before: clock, getGold, inviteFriends, musicControl, contactList.
    EXPECT_DOUBLE_EQ(right("clock"), width - BottomBar::kEdgeMargin);
    EXPECT_DOUBLE_EQ(right("getGold"), left("clock") - BottomBar::kButtonGap);
    EXPECT_DOUBLE_EQ(right("inviteFriends"), left("getGold") - BottomBar::kButtonGap);
    EXPECT_DOUBLE_EQ(right("musicControl"), left("inviteFriends") - BottomBar::kButtonGap);
    EXPECT_DOUBLE_EQ(right("contactList"), left("musicControl") - BottomBar::kButtonGap);
    EXPECT_DOUBLE_EQ(left("taskBar"), BottomBar::kTaskStripLeft);
    // The strip's left edge is fixed and its right edge follows contactList, so it takes the width
    // that the buttons leave.
    EXPECT_DOUBLE_EQ(right("taskBar"), left("contactList") - BottomBar::kTaskStripGap);
    sized->dispose();
  }
}

TEST_F(LobbyBottomBarTest, GetGoldAndAudioOpenOneWindowAtATime) {
  int opened = 0;
  // Counts the windows the bar asks for, so a click that is ignored leaves the counter as it was.
  PurchaseHooks::hooks().purchaseWindow = [&opened](const std::shared_ptr<Hero>&) {
    ++opened;
    AlertWindow::Config config;
    config.message = "credits";
    auto window = AlertWindow::create(config);
    window->doLayout();
    return std::static_pointer_cast<ModalWindow>(window);
  };
  click(bar->part("getGold"));
  click(bar->part("getGold"));
  EXPECT_EQ(opened, 1) << "the first window is still open";
  bar->purchaseWindow()->close();
  // Without closing and settling first, the third click would still meet the first window and the
  // count would stay at 1.
  settle();
  click(bar->part("getGold"));
  EXPECT_EQ(opened, 2);
  bar->purchaseWindow()->close();
  settle();

  click(bar->part("musicControl"));
  settle();
  auto audio = WindowManager::topModalWindow();
  ASSERT_TRUE(std::dynamic_pointer_cast<AudioSettings>(audio));
  click(bar->part("musicControl"));
  settle();
  // The same pointer as before, so the second click neither replaced the audio window nor put
  // another on top.
  EXPECT_EQ(WindowManager::topModalWindow(), audio);
  audio->close();  // the one audio window of the run is free again
  settle();
}

TEST_F(LobbyBottomBarTest, TheTipsStartAtTheInviteButton) {
  bar->showTips();
  // Compared as a list, so the order counts as well as the names.
  EXPECT_EQ(queuedTips(), (std::vector<std::string>{"invite_friends_button", "contact_list_button",
                                                    "music_control_button", "hourglass_button"}));
}

// At most one filed task is active; a task without an id is shown but never filed.
TEST_F(LobbyBottomBarTest, TheTaskStripKeepsOneActiveTask) {
  // The fixture's helper accepts an empty id, which makes loose the task that is never filed.
  auto a = task("a"), b = task("b"), c = task("c"), loose = task("");
  for (const auto& t : {a, b, c, loose}) bar->addTask(t);
  EXPECT_EQ(bar->taskStrip()->items().size(), 4u);
  b->activate();
  EXPECT_EQ((std::vector<bool>{a->active(), b->active(), c->active()}),
            (std::vector<bool>{false, true, false}));
  // Toggling an inactive task activates it, and that switches off b just as activate() would.
  c->toggleActive();
  EXPECT_EQ((std::vector<bool>{a->active(), b->active(), c->active()}),
            (std::vector<bool>{false, false, true}));
  // The rule reaches one way beyond the filed tasks: activating loose still switches off c,
  // although loose cannot be looked up.
  loose->activate();
  EXPECT_TRUE(loose->active());
  EXPECT_FALSE(a->active() || b->active() || c->active());
  EXPECT_EQ(bar->getTask(""), nullptr);

  // Filed twice under one id: the later one is found, both stay in the strip.
  auto second = task("a");
  bar->addTask(second);
  EXPECT_EQ(bar->getTask("a"), second);
  EXPECT_EQ(bar->taskStrip()->items().size(), 5u);

  // Removing drops the id at once and the task leaves the strip after its slide.
  second->remove();
  // The earlier task under "a" does not come back as the answer, although it is still in the
  // strip.
  EXPECT_EQ(bar->getTask("a"), nullptr);
  EXPECT_EQ(bar->taskStrip()->items().size(), 5u);
  settle();
  // Left are the first a, b, c and loose.
  EXPECT_EQ(bar->taskStrip()->items().size(), 4u);
  EXPECT_TRUE(second->destroyed());

  // The bar going slides every filed task out and disposes it.
  bar->dispose();
  settle();
  // The test still holds its own pointers, so the tasks can be asked for their state after the bar
  // has let them go.
  EXPECT_TRUE(b->destroyed() && c->destroyed());
  EXPECT_EQ(b->bottomBar(), nullptr);
}

}  // namespace
}  // namespace qv
