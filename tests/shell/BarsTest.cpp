/*
 * Exercises the bars around the login screen and the lobby, along with the login form, the page
 * background and the chat groups. Tests build a part directly or open the lobby, send it clicks
 * and keys as events, and then read the top modal window, the exits counter or the hooks in
 * ShellHost. Time moves only through the fixture, so closing windows and fades are stepped over
 * with advanceMs(). Several tests change app switches or hooks in the middle, which makes the
 * order of their cases matter.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/PageBackground.h"
#include "shell/bars/VerisonBar.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/TopBar.h"
#include "shell/login/AppLoginBottomBar.h"
#include "shell/login/LoginForm.h"
#include "shell/login/SocialBar.h"
#include "shell/sections/GamePage.h"
#include "ui/audio/AudioSettings.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/WindowManager.h"
#include "ui/windows/QuestionWindow.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// Adds the input helpers and two ways to read a question window to the shell fixture.
class BarsTest : public test::ShellTest {
 protected:
  // Dispatched on the AppManager and not on a display object, so it reaches whoever listens there.
  void pressBack() {
    KeyboardEvent event(KeyboardEvent::kKeyDown, KeyCode::kBack);
    AppManager::instance().dispatchEvent(event);
  }
  // Goes straight to the part without any hit test, so the part's position does not matter.
  static void click(const std::shared_ptr<DisplayObject>& part) {
    MouseEvent event(MouseEvent::kClick, true);
    part->dispatchEvent(event);
  }
  // Expects the label as the second child of the button's up state. A null button, another
  // structure or a child that is not a text field gives an empty string.
  static std::string labelOf(const std::shared_ptr<SimpleButton>& button) {
    auto up = button ? std::dynamic_pointer_cast<DisplayObjectContainer>(button->upState()) : nullptr;
    auto label =
        up && up->numChildren() > 1 ? std::dynamic_pointer_cast<TextField>(up->getChildAt(1)) : nullptr;
    return label ? label->text() : "";
  }
  // Null when no modal window is open and also when the top one is of another type.
  std::shared_ptr<QuestionWindow> question() {
    return std::dynamic_pointer_cast<QuestionWindow>(WindowManager::topModalWindow());
  }
};

TEST_F(BarsTest, ExitAsksFirstOnTheButtonAndOnTheBackKey) {
  auto bar = AppLoginBottomBar::create();
  bar->render();
  ASSERT_TRUE(bar->exitOffered());
  pressBack();
  ASSERT_NE(question(), nullptr);
  auto first = question();
  pressBack();  // the question is open: the back key does not ask again
  EXPECT_EQ(question(), first);
  click(first->button("cancel"));
  // Lets the cancelled question finish closing, so that the exit button below opens a new one.
  advanceMs(1000);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(question(), nullptr);
  click(bar->part("exit"));
  ASSERT_NE(question(), nullptr);
  click(question()->button("ok"));
  EXPECT_EQ(exits, 1);
}

// The back key is the topmost window's first: over an open window the bar asks nothing.
TEST_F(BarsTest, TheBackKeyLeavesAnOpenWindowToItself) {
  auto bar = AppLoginBottomBar::create();
  bar->render();
  auto box = MsgManager::warn("A window over the login screen");
  ASSERT_EQ(WindowManager::topModalWindow(), box);
  pressBack();
  EXPECT_EQ(question(), nullptr);
  EXPECT_EQ(WindowManager::topModalWindow(), box);
  // Once the box is gone the same key does bring the question, which shows that the bar was
  // listening all along.
  box->close();
  advanceMs(1000);
  pressBack();
  EXPECT_NE(question(), nullptr);
}

TEST_F(BarsTest, NoExitButtonWithoutAnExitOrOnIos) {
  // iOS comes first, while the exit procedure is still untouched, so that pass shows iOS alone is
  // enough to hide the button. The second pass takes the procedure away on a platform that is not
  // iOS.
  for (bool ios : {true, false}) {
    auto& switches = AppManager::switches();
    switches.iOS = ios;
    if (!ios) switches.exitProcedure = nullptr;
    auto bar = AppLoginBottomBar::create();
    EXPECT_FALSE(bar->exitOffered());
    EXPECT_FALSE(bar->part("exit")->visible());
    pressBack();
    EXPECT_EQ(question(), nullptr);
  }
}

TEST_F(BarsTest, TheLobbyLogOutQuestionOffersToLeaveTheGameWhenItCan) {
  // secondAnswer names the button pressed in the question. Here "cancel" is the button labelled
  // Exit, so it raises exits and leaves logouts at 0.
  struct Case {
    bool exitable;
    const char* secondAnswer;
    int logouts, exits;
  };
  // The case that cannot exit must stay last: it clears exitProcedure, and nothing in the loop
  // sets it again.
  for (const Case& c : {Case{true, "ok", 1, 0}, Case{true, "cancel", 0, 1}, Case{false, "", 1, 0}}) {
    int logouts = 0;
    // A fixture member, so it would carry the exit of the second case into the next one.
    exits = 0;
    ShellHost::current().logout = [&logouts] { ++logouts; };
    if (!c.exitable) AppManager::switches().exitProcedure = nullptr;
    auto bar = TopBar::create();
    bar->render();
    click(bar->part("logout"));
    if (!c.exitable) {
      EXPECT_EQ(question(), nullptr) << "without a way to quit it logs out at once";
      EXPECT_EQ(logouts, 1);
      bar->dispose();
      continue;
    }
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(labelOf(question()->button("cancel")), "Exit");
    click(question()->button(c.secondAnswer));
    advanceMs(1000);
    EXPECT_EQ(logouts, c.logouts) << c.secondAnswer;
    EXPECT_EQ(exits, c.exits) << c.secondAnswer;
    EXPECT_EQ(question(), nullptr);
    bar->dispose();
  }
}

TEST_F(BarsTest, TheLobbyAudioButtonOpensTheAudioSettings) {
  auto bar = BottomBar::create();
  bar->doLayout();
  // The audio window is shared by the whole run, so one left open earlier would spoil the checks
  // below.
  ASSERT_FALSE(AudioSettings::opened());
  click(bar->part("musicControl"));
  advanceMs(1000);
  EXPECT_TRUE(AudioSettings::opened());
  EXPECT_TRUE(std::dynamic_pointer_cast<AudioSettings>(WindowManager::topModalWindow()));
  WindowManager::topModalWindow()->close();  // the one audio window of the run is free again
  advanceMs(1000);
  EXPECT_FALSE(AudioSettings::opened());
}

TEST_F(BarsTest, TheLoginFormLogsInWithWhatWasTyped) {
  std::vector<std::pair<std::string, std::string>> logins;
  // Only records the call and never reports a result, which is why the form is still busy further
  // down.
  ShellHost::current().login = [&](const std::string& user, const std::string& pass, bool) {
    logins.emplace_back(user, pass);
  };
  auto form = LoginForm::create();
  form->doLayout();
  form->login();
  EXPECT_TRUE(logins.empty()) << "an empty user name does nothing";
  EXPECT_FALSE(form->busy());
  form->user().setValue("aldric");
  form->pass().setValue("s3cret");
  KeyboardEvent enter(KeyboardEvent::kKeyDown, KeyCode::kEnter);
  // Enter in the password field submits the form, so this log-in goes through the key and not
  // through login().
  form->pass().valueField()->dispatchEvent(enter);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0], (std::pair<std::string, std::string>{"aldric", "s3cret"}));
  EXPECT_TRUE(form->busy());
  EXPECT_TRUE(form->pass().valueField()->displayAsPassword());
  form->login();
  EXPECT_EQ(logins.size(), 1u) << "no second log-in while one runs";
}

TEST_F(BarsTest, TheBackgroundCoversTheStagePlusTenUnits) {
  auto picture = BitmapData::create(1280, 800);
  // Calls done at once, so the image is already there when doLayout() returns.
  ShellImages::install([&](const std::string& path, ShellImages::Done done) {
    EXPECT_EQ(path, PageBackground::kImagePath);
    done(picture);
  });
  struct Case {
    double stageWidth, stageHeight, width, height;
  };
  // The picture keeps its 1280 by 800 shape and the larger of the two scales wins. For 1000 x 600
  // the target is 1010 x 610: 1010 / 1280 = 0.789 beats 610 / 800 = 0.7625, giving 1010 x 631.25.
  // For 800 x 600 the height wins, giving 976 x 610.
  for (const Case& c : {Case{1000, 600, 1010, 631.25}, Case{800, 600, 976, 610}}) {
    context().setStage(c.stageWidth, c.stageHeight);
    auto background = PageBackground::create();
    background->doLayout();
    ASSERT_TRUE(background->showsImage());
    EXPECT_DOUBLE_EQ(background->picture()->scaleX() * 1280, c.width);
    EXPECT_DOUBLE_EQ(background->picture()->scaleY() * 800, c.height);
    // Centred across the stage, so x is negative: -5 for the first case and -88 for the second.
    EXPECT_NEAR(background->x(), (c.stageWidth - c.width) / 2, 1e-9);
  }
}

TEST_F(BarsTest, OnAScaledUiTheBackgroundKeepsThePictureOnlyAsLargeAsItShows) {
  auto picture = BitmapData::create(1280, 800);
  ShellImages::install([&](const std::string&, ShellImages::Done done) { done(picture); });
  struct Case {
    double stageWidth, stageHeight, scale;
    int keptWidth, keptHeight;
  };
  // At scale 2 the 800 x 600 stage shows 976 x 610 and the bitmap is cut down to that. At scale 1
  // the full bitmap stays. The 2000 x 1200 stage needs 2010 x 1256.25, more than the picture has,
  // so it is not enlarged.
  for (const Case& c :
       {Case{800, 600, 2, 976, 610}, Case{800, 600, 1, 1280, 800}, Case{2000, 1200, 2, 1280, 800}}) {
    context().setStage(c.stageWidth, c.stageHeight, c.scale);
    auto background = PageBackground::create();
    background->doLayout();
    auto shown = std::dynamic_pointer_cast<Bitmap>(background->picture());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->bitmapData()->width(), c.keptWidth) << c.stageWidth << " at " << c.scale;
    EXPECT_EQ(shown->bitmapData()->height(), c.keptHeight) << c.stageWidth << " at " << c.scale;
    const double fittedHeight = std::max(c.stageHeight + 10, (c.stageWidth + 10) * 800 / 1280);
    // Whatever size is kept, the shown height is the same: 610 comes from scale 1 on the reduced
    // bitmap and from 0.7625 on the full one.
    EXPECT_NEAR(shown->scaleY() * c.keptHeight, fittedHeight, 1e-9);
  }
}

TEST_F(BarsTest, WithoutAnimationsTheBackgroundShowsAtOnceAndStaysThroughAFade) {
  context().setAllowUIAnimations(false);
  auto background = PageBackground::create();
  background->doLayout();
  EXPECT_FALSE(background->showsImage()) << "the drawn scene stands in without an image library";
  EXPECT_DOUBLE_EQ(background->alpha(), 1);
  // With animations off, the fade must leave the alpha at 1 even after its time has passed.
  background->fade();
  advanceMs(1000);
  EXPECT_DOUBLE_EQ(background->alpha(), 1);
}

TEST_F(BarsTest, InTheLobbyTheVersionStandsRightOfTheFeedbackBarOnTheBottomEdge) {
  open("GamePage", Params{{"openPage", "HomePage"}});
  auto lobby = sectionAs<GamePage>();
  auto feedback = lobby->feedbackBar();
  // The centre of the bar, not its top, sits at 97% of the 600 units, which is 582.
  EXPECT_DOUBLE_EQ(feedback->y() + feedback->height() / 2, 600 * 0.97);
  auto version = lobby->versionBar();
  EXPECT_DOUBLE_EQ(version->x(), feedback->x() + feedback->width());
  EXPECT_DOUBLE_EQ(version->y() + version->height(), 600);
  // A bar created without a config has its own default; the lobby's bar stands at 97% instead.
  EXPECT_EQ(FeedbackBar::create()->position(), "70%");
}

TEST_F(BarsTest, TheFeedbackTipWaitsForASignedInPlayer) {
  auto bar = FeedbackBar::create({.position = "50%"});
  bar->showTips();
  EXPECT_EQ(queuedTips(), Names{});
  // The same bar is asked again, so the sign-in state has to be read at each showTips() call and
  // not once at creation.
  ShellHost::current().logedIn = [] { return true; };
  bar->showTips();
  EXPECT_EQ(queuedTips(), Names{"feedback_button"});
}

TEST_F(BarsTest, TheSocialBarShowsThreeButtonsOnAPhoneAndLeavesBeforeItGoes) {
  auto bar = SocialBar::create({.position = "50%"});
  bar->doLayout();
  EXPECT_FALSE(bar->part("android")->visible());
  EXPECT_FALSE(bar->part("ios")->visible());
  EXPECT_TRUE(bar->part("twitter")->visible());
  advanceMs(600);
  // A weak pointer, so the test can watch the bar without being what keeps it alive.
  std::weak_ptr<SocialBar> weak = bar;
  bar->close();
  bar.reset();  // its section lets it go; it keeps itself until it has left
  advanceMs(300);
  // 300 ms after close() the bar must still exist and be intact; by 600 ms it must be freed or at
  // least destroyed.
  ASSERT_FALSE(weak.expired());
  EXPECT_FALSE(weak.lock()->destroyed());
  advanceMs(300);
  EXPECT_TRUE(weak.expired() || weak.lock()->destroyed());
}

TEST_F(BarsTest, ChatGroupsWithoutANameSendNothing) {
  chat->joinGroup("");
  chat->leaveGroup("");
  EXPECT_TRUE(said.empty());
  chat->joinGroup(ChatManager::LOBBY);
  // Exactly one message, so neither of the calls with an empty name was sent late.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], (Json{{"type", "chat"}, {"command", "joinGroup"}, {"data", {{"name", "@lobby"}}}}));
}

}  // namespace
}  // namespace qv
