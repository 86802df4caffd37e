/*
 * Checks a two-answer question window from both ends: what it shows once open, and what a click on
 * its buttons sets off. The fixture builds the window with callbacks that write marks into one
 * shared trace, and the cases compare that trace as a whole sequence. Time is stepped by hand to
 * get past the opening and the closing fade.
 */
#include "ui/windows/QuestionWindow.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class QuestionWindowTest : public test::UiTest {
 protected:
  QuestionWindowTest() {
    context().setStage(800, 480);
    // The sound goes into the same list as the callback marks, so an expected list pins the order
    // between them as well as the counts.
    context().setClickSound([this] { trace.events.push_back("sound"); });
  }
  std::shared_ptr<QuestionWindow> ask() {
    QuestionWindow::Config config;
    config.header = "Leave the game?";
    config.message = "Log out, or close the game?";
    config.answers = {"Log out", "Exit"};
    config.callbacks = {{"answer1", {trace.mark("answer1")}},
                        {"answer2", {trace.mark("answer2")}},
                        {"onClose", {trace.mark("closed")}}};
    auto window = QuestionWindow::create(config);
    window->doLayout();
    advanceMs(500);
    return window;
  }
  static void clickOn(const std::shared_ptr<QuestionWindow>& window, const char* name) {
    MouseEvent click(MouseEvent::kClick, true);
    window->button(name)->dispatchEvent(click);
  }
  // Reads the label as child 1 of the button's up state. A button built in another way gives an
  // empty string, so the comparison fails instead of the test crashing.
  static std::string labelOf(const std::shared_ptr<SimpleButton>& button) {
    auto up = std::dynamic_pointer_cast<DisplayObjectContainer>(button->upState());
    auto label = up ? std::dynamic_pointer_cast<TextField>(up->getChildAt(1)) : nullptr;
    return label ? label->text() : "";
  }
  test::Trace trace;
};

TEST_F(QuestionWindowTest, ShowsTheTextsCentredOverItsOverlay) {
  auto window = ask();
  EXPECT_EQ(labelOf(window->button("ok")), "Log out");
  EXPECT_EQ(labelOf(window->button("cancel")), "Exit");
  EXPECT_EQ(window->skin()->getChild<TextField>("heading")->text(), "Leave the game?");
  EXPECT_EQ(window->skin()->getChild<TextField>("message")->text(), "Log out, or close the game?");
  // The middle of the 800 by 480 stage is 400, 240; the tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(window->x() + window->width() / 2, 400, 1);
  EXPECT_NEAR(window->y() + window->height() / 2, 240, 1);
  EXPECT_EQ(WindowManager::topModalWindow(), window);
  EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "ui/golden", "question-window",
                                    {.width = 800, .height = 480, .background = 0xFF2A1F16}));
  window->goBack();  // the back key
  // The back key must leave the question standing, which is why the test closes it explicitly
  // afterwards.
  EXPECT_FALSE(window->closed());
  window->close();
}

struct AnswerCase {
  const char* button;
  std::vector<std::string> events;
};

TEST_F(QuestionWindowTest, EachAnswerFiresOnceAndTheCloseMarkFiresNeither) {
  for (const AnswerCase& c :
       {AnswerCase{"ok", {"sound", "answer1", "closed"}},
        AnswerCase{"cancel", {"sound", "answer2", "closed"}}, AnswerCase{"cancel2", {"sound", "closed"}}}) {
    // The trace outlives each pass of the loop, so marks of the previous window have to go first.
    trace.events.clear();
    auto window = ask();
    clickOn(window, c.button);
    clickOn(window, c.button);  // a second click while it fades does nothing
    advanceMs(500);
    EXPECT_EQ(trace.events, c.events) << c.button;
    EXPECT_TRUE(window->destroyed());
  }
}

}  // namespace
}  // namespace qv
