// The resizeable box, the prompt and the update notice.
#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/build/PromotionProvider.h"
#include "core/net/UiHooks.h"
#include "platform/display/MovieClip.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/boxes/UpdateWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/panel/BorderPanel.h"

namespace qv {
namespace {

using BoxesTest = test::BoxTest;

// An empty message is replaced, so the box has text to grow around. The caller owns the box and
// ends it, by destroy or by answering it.
std::shared_ptr<ResizeableAlertWindow> resizeable(ResizeableAlertWindow::Config config) {
  if (config.message.empty()) config.message = "Pick the realm you want to play on.";
  auto box = ResizeableAlertWindow::create(config);
  box->doLayout();
  return box;
}

TEST_F(BoxesTest, AResizeableBoxIs380WideAndGrowsAroundItsMessage) {
  auto box = resizeable({});
  auto frame = box->frame();
  EXPECT_DOUBLE_EQ(box->width(), 380);
  // The insets follow from the width of 380: 25 on both sides leaves a region of 330, and 12 on
  // both sides leaves a cover of 356. The 34 taken from the cover's height is 22 above and 12
  // below.
  EXPECT_EQ(frame->regionX(), 25);
  EXPECT_EQ(frame->regionY(), 33);
  EXPECT_EQ(frame->regionWidth(), 330);
  EXPECT_EQ(frame->coverX(), 12);
  EXPECT_EQ(frame->coverY(), 22);
  EXPECT_EQ(frame->coverWidth(), 356);
  EXPECT_EQ(frame->coverHeight(), static_cast<int>(box->height()) - 34);
  auto message = box->messageField();
  auto region = box->contentRegion();
  EXPECT_DOUBLE_EQ(message->x(), 25);
  EXPECT_DOUBLE_EQ(region->y(), message->y() + message->height() + 5);
  auto ok = box->okButton();
  EXPECT_DOUBLE_EQ(ok->y(), region->y() + 10) << "no content: 10 under the region";
  EXPECT_DOUBLE_EQ(box->height(), ok->y() + ok->height() + 25);
  // The region's right edge is at 25 + 330 = 355, and the close button ends 5 before it.
  EXPECT_DOUBLE_EQ(box->closeButton()->x(), 25 + 330 - box->closeButton()->width() - 5);
  auto clip = box->skin();
  // The graphic's place in the child order matters: directly above the header band, yet below the
  // message and the buttons, which it would otherwise cover.
  int frameAt = clip->getChildIndex(*frame->graphic());
  EXPECT_EQ(frameAt, clip->getChildIndex(*clip->getChildByName("headerBgr")) + 1) << "over the band's ends";
  EXPECT_LT(frameAt, clip->getChildIndex(*box->messageField()));
  EXPECT_LT(frameAt, clip->getChildIndex(*box->okButton()));
  box->destroy();

  ResizeableAlertWindow::Config config;
  config.noButtons = true;
  auto bare = resizeable(config);
  // Without buttons the OK button still has a position, and the box ends 15 below its top instead
  // of 25 below its bottom edge.
  EXPECT_DOUBLE_EQ(bare->height(), bare->okButton()->y() + 15);
  bare->destroy();
}

TEST_F(BoxesTest, TheContentStandsUnderTheMessageAndPushesTheButtonsDown) {
  ResizeableAlertWindow::Config config;
  // Only a height is given, so the width comes from the region's 330. The OK button then moves
  // down by the content's 60 and keeps its gap of 10.
  config.item = Component::create({.height = 60});
  auto box = resizeable(config);
  auto region = box->contentRegion();
  EXPECT_DOUBLE_EQ(config.item->x(), 25);
  EXPECT_DOUBLE_EQ(config.item->y(), region->y());
  EXPECT_DOUBLE_EQ(config.item->width(), 330);
  EXPECT_DOUBLE_EQ(box->okButton()->y(), region->y() + 60 + 10);
  box->destroy();
}

TEST_F(BoxesTest, AResizeableBoxAnswersWithItself) {
  test::Trace trace;
  std::vector<Args> args;
  ResizeableAlertWindow::Config config;
  config.callbacks = traced(trace, &args);
  // Params given to this box do not reach the callback; its first argument is the box itself.
  config.params = Params{{"ignored", 1}};
  auto box = resizeable(config);
  clickOn(*box->okButton());
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0].at(0).object<ResizeableAlertWindow>(), box);
}

TEST_F(BoxesTest, APromptStartsWithItsValueAndAnswersWithTheTypedText) {
  std::string answered;
  PromptWindow::Config config;
  config.header = "Name your hero";
  config.message = "Three to sixteen letters.";
  config.value = "Arw";
  // The value is read inside the callback because the prompt is destroyed by the time the click
  // has been handled.
  config.callbacks = {
      {"ok", {Callback([&](const Args& args) { answered = args.at(0).object<PromptWindow>()->value(); })}}};
  auto prompt = PromptWindow::create(config);
  prompt->render();
  EXPECT_EQ(prompt->skin()->currentFrame(), 2);
  EXPECT_EQ(prompt->skin()->getChild<TextField>("heading")->text(), "Name your hero");
  EXPECT_EQ(prompt->value(), "Arw");
  auto region = prompt->skin()->getChildByName("region");
  EXPECT_DOUBLE_EQ(prompt->input()->x(), region->x());
  EXPECT_DOUBLE_EQ(prompt->input()->width(), region->width());
  EXPECT_EQ(prompt->input()->wrapper()->parent(), prompt->skin());
  EXPECT_EQ(labelOf(prompt->okButton()), "Very well");
  // Typing goes to the focused field. "Arw" plus "en" gives "Arwen" only if the caret stands
  // behind the starting value once the field has focus.
  prompt->input()->setFocus();
  typeText("en");
  clickOn(*prompt->okButton());
  EXPECT_EQ(answered, "Arwen");
  EXPECT_TRUE(prompt->destroyed());
}

TEST_F(BoxesTest, APromptCancelsByItsButtonsOnlyAndKeepsEmptyLabelsWithoutTexts) {
  context().setTextSource(std::make_shared<test::TableTexts>(Json::object()));
  // Both buttons get a fresh prompt and a fresh trace, since the first click already answers the
  // prompt.
  for (const char* button : {"cancel", "cancel2"}) {
    test::Trace trace;
    std::vector<Args> args;
    PromptWindow::Config config;
    config.callbacks = traced(trace, &args);
    auto prompt = PromptWindow::create(config);
    prompt->render();
    EXPECT_EQ(prompt->skin()->currentFrame(), 1) << "no header";
    EXPECT_EQ(labelOf(prompt->okButton()), "");
    backKey();
    EXPECT_TRUE(trace.events.empty()) << "the back key does nothing";
    clickOn(*prompt->skin()->getChildByName(button));
    // Only the first entry is compared: the answer has to come before whatever the closing of the
    // window adds to the trace.
    EXPECT_EQ(trace.events.front(), "cancel");
    EXPECT_EQ(args.at(0).at(0).object<PromptWindow>(), prompt);
  }
}

class UpdateWindowTest : public test::BoxTest {
 protected:
  UpdateWindowTest() {
    // The hook keeps a pointer to this fixture and records addresses instead of opening them, so
    // it must not outlive the fixture.
    UiHooks::install({.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return std::string();
    }});
    // The address that OK opens is taken from this provider, which is registered before a test
    // creates its window.
    AppManager::managers().set<PromotionProvider>(std::make_shared<PromotionProvider>(
        PromotionProvider::Config{.supportsUpdate = true, .updateUrl = "https://store.example/quarvyn"}));
  }
  // The hooks and the managers are global. They are reset here, while the fixture's members still
  // exist, so that the next test starts without them.
  ~UpdateWindowTest() override {
    UiHooks::resetForTesting();
    AppManager::resetForTesting();
  }
  std::vector<std::string> opened;
};

TEST_F(UpdateWindowTest, TheRequiredUpdateCanOnlyBeAnsweredWithOk) {
  auto box = UpdateWindow::create();
  box->doLayout();
  EXPECT_EQ(box->messageField()->text(), "This realm needs the newest edition.");
  EXPECT_EQ(box->headingField()->text(), "A new edition awaits") << "the skin's own heading";
  // The required form hides both ways out and ignores the back key, which leaves OK as the answer.
  EXPECT_FALSE(shown(box->cancelButton()));
  EXPECT_FALSE(shown(box->closeButton()));
  backKey();
  EXPECT_FALSE(box->closed());
  clickOn(*box->okButton());
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/quarvyn"});
  EXPECT_TRUE(box->destroyed());
}

TEST_F(UpdateWindowTest, TheOptionalUpdateOffersCancel) {
  UpdateWindow::Config config;
  config.optional = true;
  auto box = UpdateWindow::create(config);
  box->doLayout();
  EXPECT_EQ(box->messageField()->text(), "A newer edition is ready.");
  EXPECT_TRUE(shown(box->cancelButton()));
  clickOn(*box->cancelButton());
  // Cancelling ends the window just as OK does, but no address is opened.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(box->destroyed());
}

}  // namespace
}  // namespace qv
