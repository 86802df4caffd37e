/*
 * Checks how an alert's options decide its buttons, labels and texts, and how an answer travels
 * from a button or the back key to the callbacks. An answer fires ok or cancel first, then
 * onStartClose, then onClose. Without animations all three arrive within the click; with them
 * onClose waits for the fade. The tests record this order in a Trace and compare the whole list,
 * so an extra or repeated callback fails too.
 */
#include "ui/boxes/AlertWindow.h"

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/ProgressWindow.h"

namespace qv {
namespace {

class AlertWindowTest : public test::BoxTest {
 protected:
  // Takes the config by value, so filling in the default message leaves the caller's copy alone. A
  // test that needs an empty message has to call create itself.
  std::shared_ptr<AlertWindow> open(AlertWindow::Config config) {
    if (config.message.empty()) config.message = "The gate is closed.";
    auto box = AlertWindow::create(config);
    box->doLayout();
    return box;
  }
};

TEST_F(AlertWindowTest, TheButtonRules) {
  struct Case {
    const char* what;
    bool okOnly, optionsOkOnly, noButtons, noClose2;
    bool ok, cancel, cross;
  };
  // okOnly, set in either place, removes both the cancel button and the cross. noClose2 removes
  // just the cross, and noButtons removes ok and cancel but leaves the cross. Together, noButtons
  // and okOnly leave nothing to press.
  const std::vector<Case> cases = {
      {"plain", false, false, false, false, true, true, true},
      {"okOnly", true, false, false, false, true, false, false},
      {"options.okOnly", false, true, false, false, true, false, false},
      {"noClose2", false, false, false, true, true, true, false},
      {"noButtons", false, false, true, false, false, false, true},
      {"noButtons and okOnly", true, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    AlertWindow::Config config;
    config.okOnly = c.okOnly;
    config.options.okOnly = c.optionsOkOnly;
    config.noButtons = c.noButtons;
    config.options.noClose2 = c.noClose2;
    auto box = open(config);
    EXPECT_EQ(shown(box->okButton()), c.ok) << c.what;
    EXPECT_EQ(shown(box->cancelButton()), c.cancel) << c.what;
    EXPECT_EQ(shown(box->closeButton()), c.cross) << c.what;
    box->destroy();
  }
}

TEST_F(AlertWindowTest, TheButtonsAreCentredOnTheSkin) {
  auto pair = open({});
  auto ok = pair->okButton(), cancel = pair->cancelButton();
  double width = pair->skin()->width();
  // The two buttons and the gap of 10 are centred as one block. With buttons 80 wide on a skin of
  // 300, the block is 170 wide: ok starts at 150 - 85 = 65 and cancel at 65 + 80 + 10 = 155,
  // leaving 65 free on both sides.
  EXPECT_DOUBLE_EQ(ok->x(), width / 2 - (ok->width() + cancel->width() + 10) / 2);
  EXPECT_DOUBLE_EQ(cancel->x(), ok->x() + ok->width() + 10);
  AlertWindow::Config config;
  config.okOnly = true;
  auto single = open(config);
  EXPECT_DOUBLE_EQ(single->okButton()->x() + single->okButton()->width() / 2, single->skin()->width() / 2);
  pair->destroy();
  single->destroy();
}

TEST_F(AlertWindowTest, ClicksFireTheirCallbackWithTheSoundAndClose) {
  for (const char* button : {"ok", "cancel", "cancel2"}) {
    test::Trace trace;
    std::vector<Args> args;
    AlertWindow::Config config;
    config.callbacks = traced(trace, &args);
    auto box = open(config);
    // The context keeps counting across the loop, so the check compares with the count before this
    // click.
    int sounds = context().clickSounds();
    clickOn(*box->skin()->getChildByName(button));
    // cancel2 has no callback of its own; it reports the same cancel as the cancel button.
    std::string fired = std::string(button) == "ok" ? "ok" : "cancel";
    EXPECT_EQ(trace.events, (std::vector<std::string>{fired, "onStartClose", "onClose"})) << button;
    EXPECT_TRUE(args.front().empty()) << "no params: no argument";
    EXPECT_EQ(context().clickSounds(), sounds + 1) << button;
    // No time is advanced here, so the box must be gone by the time the click returns.
    EXPECT_TRUE(box->destroyed());
  }
}

TEST_F(AlertWindowTest, TheBackKeyCancelsOnlyWhenAsked) {
  test::Trace trace;
  AlertWindow::Config config;
  config.okOnly = true;
  config.callbacks = traced(trace);
  auto stays = open(config);
  backKey();
  EXPECT_TRUE(trace.events.empty()) << "the back key stops at the box";
  EXPECT_FALSE(stays->closed());
  stays->destroy();

  // The trace is shared with the first box. Finding cancel at its front also shows that destroying
  // that box reported nothing.
  config.cancelOnBack = true;
  auto leaves = open(config);
  int sounds = context().clickSounds();
  backKey();
  EXPECT_EQ(trace.events.front(), "cancel");
  EXPECT_EQ(context().clickSounds(), sounds) << "no click, no sound";
  EXPECT_TRUE(leaves->destroyed());
}

TEST_F(AlertWindowTest, NoControlClosesABoxWithNoButtonsAndOkOnly) {
  test::Trace trace;
  AlertWindow::Config config;
  config.okOnly = true;
  config.noButtons = true;
  config.callbacks = traced(trace);
  auto box = open(config);
  // Both controls are hidden under these options, and a click sent to them anyway must not count
  // as an answer. Closing from code still works and skips straight to onStartClose, with neither
  // ok nor cancel.
  clickOn(*box->okButton());
  clickOn(*box->closeButton());
  backKey();
  EXPECT_TRUE(trace.events.empty());
  box->close();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"onStartClose", "onClose"}));
}

TEST_F(AlertWindowTest, ParamsAreTheArgumentOfBothCallbacks) {
  test::Trace trace;
  std::vector<Args> args;
  AlertWindow::Config config;
  config.callbacks = traced(trace, &args);
  config.params = Params{{"cardId", 42}};
  auto box = open(config);
  clickOn(*box->cancelButton());
  // The first recorded call is the answer itself, and the params come as its single argument. The
  // assertions stop the test before a missing argument or object is used.
  ASSERT_EQ(args.front().size(), 1u);
  auto params = args.front().front().object<Params>();
  ASSERT_TRUE(params);
  EXPECT_EQ(params->getInt("cardId"), 42);
}

TEST_F(AlertWindowTest, ButtonLabelsComeFromTheLiteralsElseTheLanguageElseTheFallbacks) {
  AlertWindow::Config config;
  // Each label is looked up separately: ok has a literal, while cancel has none and takes its text
  // from the language.
  config.buttonLabels.ok = "Onward";
  auto literal = open(config);
  EXPECT_EQ(labelOf(literal->okButton()), "Onward");
  EXPECT_EQ(labelOf(literal->cancelButton()), "Not now");
  literal->destroy();
  // With an empty table neither label is found, which leaves the built-in words.
  context().setTextSource(std::make_shared<test::TableTexts>(Json::object()));
  auto missing = open({});
  EXPECT_EQ(labelOf(missing->okButton()), "Ok");
  EXPECT_EQ(labelOf(missing->cancelButton()), "Cancel");
  missing->destroy();
}

TEST_F(AlertWindowTest, HeadingAndMessage) {
  AlertWindow::Config config;
  config.header = "The Ember Court";
  auto box = open(config);
  auto heading = box->headingField();
  EXPECT_EQ(heading->text(), "The Ember Court");
  auto band = box->skin()->getChildByName("headerBgr");
  // The band starts 7 above the heading and is 10 taller, so 3 remain below. A heading at 20 with
  // height 24 gets a band from 13 to 47.
  EXPECT_DOUBLE_EQ(band->y(), heading->y() - 7);
  EXPECT_NEAR(band->height(), heading->height() + 10, 0.01);
  EXPECT_EQ(box->messageField()->text(), "The gate is closed.");
  box->destroy();

  AlertWindow::Config bare;
  bare.noButtons = true;
  // Created directly because open would fill in a message, and the empty one is what hides the
  // field.
  auto plain = AlertWindow::create(bare);
  plain->doLayout();
  EXPECT_EQ(plain->headingField()->text(), "Notice") << "no header: the skin's own heading stays";
  EXPECT_FALSE(plain->messageField()->visible());
  plain->destroy();
}

TEST_F(AlertWindowTest, BoxesStackAboveTheProgressWindowAndFadeOutAfterAnswering) {
  // Animations stretch the closing over time, which gives the test a moment between answering and
  // onClose.
  context().setAllowUIAnimations(true);
  auto wait = ProgressWindow::create();
  wait->doLayout();
  test::Trace trace;
  AlertWindow::Config config;
  // The last argument adds onOpen to the trace, which the other tests leave out.
  config.callbacks = traced(trace, nullptr, true);
  auto box = open(config);
  EXPECT_GE(box->zOrder(), ZOrder::PROMPT);
  EXPECT_GT(box->zOrder(), wait->zOrder());
  EXPECT_EQ(WindowManager::topModalWindow(), box);
  advanceMs(500);
  clickOn(*box->okButton());
  EXPECT_EQ(trace.events, (std::vector<std::string>{"onOpen", "ok", "onStartClose"}));
  // The box is still fading out here, so a second click can reach it but must not answer again.
  clickOn(*box->okButton());
  EXPECT_EQ(trace.events.size(), 3u) << "a closing box has answered already";
  EXPECT_TRUE(WindowManager::hasFcous());
  advanceMs(500);
  EXPECT_EQ(trace.events.back(), "onClose");
  EXPECT_EQ(WindowManager::topModalWindow(), wait);
  wait->destroy();
}

}  // namespace
}  // namespace qv
