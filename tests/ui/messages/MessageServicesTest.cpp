/*
 * Checks that, once MessageServices is installed, requests made through the UI hooks, a
 * connection, the start-up screens and the toolkit context end in real windows or registered tool
 * tips. A test triggers a request, takes the topmost modal window as the expected type and
 * examines or closes it. The managers and hooks are global state, so they are reset around the
 * tests to keep one from seeing the boxes or counts of another.
 */
#include "ui/messages/MessageServices.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/display/Sprite.h"
#include "ui/app/AppUiContext.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/boxes/ScriptedLink.h"
#include "ui/boxes/UpdateWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/messages/ProgressManager.h"
#include "ui/messages/ToolTipManager.h"

namespace qv {
namespace {

// Starts each test with fresh managers and newly installed services. The destructor closes
// leftover windows first, while the hooks and managers they may need are still in place, and
// resets the globals after that.
class MessageServicesTest : public test::BoxTest {
 protected:
  MessageServicesTest() {
    AppManager::resetForTesting();
    ProgressManager::resetForTesting();
    MessageServices::install();
  }
  ~MessageServicesTest() override {
    for (auto& window : WindowManager::windows()) window->destroy();
    UiHooks::resetForTesting();
    ServerLink::resetForTesting();
    ProgressManager::resetForTesting();
    AppManager::resetForTesting();
  }
  // Null when no modal window is open or when the top one is of another type, so asserting on the
  // result checks the type as well.
  template <class T>
  static std::shared_ptr<T> top() {
    return std::dynamic_pointer_cast<T>(WindowManager::topModalWindow());
  }
  // Precondition: the box's visual is a container holding a text field named "heading".
  static std::string headingOf(const ProgressWindow& box) {
    auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(box.visual());
    return clip->getChild<TextField>("heading")->text();
  }
};

TEST_F(MessageServicesTest, TheServerLinkWaitsBehindAProgressWindow) {
  auto close = UiHooks::openWaitBox("Connecting ...");
  auto box = top<ProgressWindow>();
  ASSERT_TRUE(box);
  EXPECT_EQ(headingOf(*box), "Connecting ...");
  close();
  EXPECT_TRUE(box->destroyed());
  // Callers may run a closer more than once; the window is already gone, so this has no effect.
  close();  // a second close finds nothing
}

TEST_F(MessageServicesTest, TheConnectionsConnectingBoxClosesOnceTheServerAnswers) {
  test::ScriptedLink link(loop());
  // Connecting opens the box without any call from the test; it is gone again once the scripted
  // server has accepted and sent its first data.
  link.connection->connect();
  auto box = top<ProgressWindow>();
  ASSERT_TRUE(box);
  EXPECT_EQ(headingOf(*box), Connection::kConnectingHeading);
  link.network.last().accept();
  link.network.last().feed("-echo-");
  EXPECT_TRUE(box->destroyed());
}

TEST_F(MessageServicesTest, WarningsAndPromptsOfTheServerLinkAreMessageBoxes) {
  UiHooks::warn("The request failed.");
  auto warning = top<AlertWindow>();
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->messageField()->text(), "The request failed.");
  EXPECT_EQ(warning->headingField()->text(), "Beware");
  // The warning is cleared away so that the prompt is checked with no other box around.
  warning->destroy();

  std::string answer;
  UiHooks::prompt("Your friend's mail address", "Invite", [&](const std::string& value) { answer = value; });
  auto prompt = top<PromptWindow>();
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->header(), "Invite");
  prompt->setValue("ally@realm.example");
  // The click runs the callback with the field's value before it returns, so the answer can be
  // checked right away.
  clickOn(*prompt->okButton());
  EXPECT_EQ(answer, "ally@realm.example");
}

TEST_F(MessageServicesTest, TheStartUpGetsItsBoxesAndTheSharedProgressWindow) {
  auto& screens = AppManager::instance().startUpScreens();
  auto close = screens.openProgress();
  auto closeAnother = screens.openProgress();
  // Both requests share one window and are counted: closing the first leaves 1, and the window
  // goes only when the second closes too.
  EXPECT_EQ(ProgressManager::count(), 2);
  close();
  close();
  EXPECT_EQ(ProgressManager::count(), 1) << "each closer counts once";
  closeAnother();
  EXPECT_EQ(ProgressManager::window(), nullptr);
  // The image progress has a window of its own, which its single closer destroys.
  auto closeImages = screens.openImageProgress();
  auto images = top<ProgressWindow>();
  ASSERT_TRUE(images);
  closeImages();
  EXPECT_TRUE(images->destroyed());

  // With true as the second argument the update is mandatory: the window is not optional and hides
  // its cancel button.
  screens.updateWindow("ignored", true);
  auto update = top<UpdateWindow>();
  ASSERT_TRUE(update);
  EXPECT_FALSE(update->optional());
  EXPECT_FALSE(shown(update->cancelButton()));
  update->destroy();
  screens.warnWithSupport("The forge failed.");
  EXPECT_EQ(labelOf(top<AlertWindow>()->okButton()), "Ask for help");
}

// Stands outside the fixture because it needs the application's own UiContext, so it resets the
// globals itself before and after.
TEST(MessageServicesToolTips, TheToolkitsToolTipsReachTheApplicationsRegistry) {
  Loop::resetForTesting();
  AppManager::resetForTesting();
  UiContext::setCurrent(std::make_shared<AppUiContext>());
  MessageServices::install();
  auto icon = Sprite::create();
  UiContext::current().addToolTip(icon, "tip_market");  // no language: no text, no tip
  auto manager = AppManager::managers().get<ToolTipManager>();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->size(), 0u);
  // Only now does the key resolve to a text, so the same call that registered nothing before adds
  // a tip for the icon.
  TextSource::setCurrent(std::make_shared<test::TableTexts>(Json{{"tip_market", {"Market", "Buy packs"}}}));
  UiContext::current().addToolTip(icon, "tip_market");
  EXPECT_TRUE(manager->tipOf(*icon));
  TextSource::setCurrent(nullptr);
  UiHooks::resetForTesting();
  AppManager::resetForTesting();
  UiContext::resetForTesting();
}

}  // namespace
}  // namespace qv
