/*
 * Checks the bubble that shows a tip: its short or long form, its picture, button and counter, the
 * blinks that guide the player and its delayed opening. The bubble comes from queuing a tip and
 * reading the queue's popup, so a tip has to be queued before bubble() is used; the last test
 * creates one directly instead. Positions are compared in the bubble's own coordinates after the
 * clock has been moved on.
 */
#include "game/tutorial/TutorialPopup.h"

#include <gtest/gtest.h>

#include "game/tutorial/TipQueueFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/content/LoadingPanel.h"
#include "ui/effects/ComponentBlink.h"

namespace qv {
namespace {

class TutorialPopupTest : public test::TipQueueTest {
 protected:
  // Fetched anew for each use, because stepping through the queue replaces the bubble and an older
  // pointer would refer to a closed one.
  std::shared_ptr<TutorialPopup> bubble() { return tips->popup(); }

  // The text fields a player sees in the bubble: shown all the way up, with some height.
  static void shownTexts(const DisplayObject& object, const DisplayObject& top,
                         std::vector<std::shared_ptr<TextField>>& found) {
    // The cast gives null for an object without children, which ends the walk there.
    auto container = dynamic_cast<const DisplayObjectContainer*>(&object);
    for (int i = 0; container && i < container->numChildren(); ++i) {
      auto child = container->getChildAt(i);
      // Skips the whole branch, so a visible text inside a hidden parent is not counted as shown.
      if (!child->visible()) continue;
      if (auto field = std::dynamic_pointer_cast<TextField>(child); field && field->height() > 0)
        found.push_back(field);
      shownTexts(*child, top, found);
    }
  }
  // Matches the complete text and returns the first hit in child order, or null if none is shown,
  // so the result needs a check before its bounds are read.
  std::shared_ptr<TextField> shownText(const TutorialPopup& popup, const std::string& text) {
    std::vector<std::shared_ptr<TextField>> found;
    shownTexts(*popup.visual(), *popup.visual(), found);
    for (const auto& field : found)
      if (field->text() == text) return field;
    return nullptr;
  }
};

TEST_F(TutorialPopupTest, TheBubbleTakesItsShortOrLongForm) {
  struct Case {
    const char* code;
    TipConfig config;
    // What the bubble should end up with, which can differ from what the config asks for.
    bool longForm, picture, button;
  };
  // The text of "a" takes the short form alone and the long form once a picture and a button come
  // with it.
  const std::vector<Case> cases = {
      {"a", {}, false, false, false},
      {"long", {}, true, false, false},
      {"a", {.image = "/data/tutorial/draw_phase.jpg", .continueButton = true}, true, true, true},
      // Kept as it stands: a continue button needs a picture.
      {"long", {.continueButton = true}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.picture ? " with a picture" : "") +
                 (c.config.continueButton ? " asking for a button" : ""));
    tips->tip(c.code, {}, c.config);
    auto popup = bubble();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->longForm(), c.longForm);
    EXPECT_EQ(popup->imageHolder() != nullptr, c.picture);
    EXPECT_EQ(popup->continueWindowButton() != nullptr, c.button);
    EXPECT_EQ(popup->closeBlink() == nullptr, c.button) << "the close mark blinks unless the button leads";
    EXPECT_LE(popup->height(), 600 - 50);
    advanceMs(1000);
    // The code is a character pointer, so the std::string makes this compare the text and not two
    // addresses.
    if (c.code == std::string("a")) {
      auto field = shownText(*popup, "Text of a");
      ASSERT_NE(field, nullptr) << "the tip's text shows";
      // Text, picture and button are all measured against the bubble's visual, which makes their
      // edges directly comparable.
      const Rect box = field->getBounds(*popup->visual());
      EXPECT_GT(box.height, 0);
      EXPECT_LE(box.bottom(), popup->height());
      if (c.picture) {
        const Rect picture = popup->imageHolder()->graphic()->getBounds(*popup->visual());
        EXPECT_GE(box.y, picture.bottom()) << "below its picture";
      }
      if (c.button) {
        const Rect button = popup->continueWindowButton()->graphic()->getBounds(*popup->visual());
        EXPECT_LE(box.y + 10, button.y) << "above the continue button";
      }
    }
    if (!c.longForm) {
      EXPECT_LT(popup->height(), TutorialPopup::kLongTextHeight);
    }
    if (c.button) {
      MouseEvent press(MouseEvent::kClick, true);
      popup->continueWindowButton()->graphic()->dispatchEvent(press);
      advanceMs(1000);
      EXPECT_TRUE(popup->closed()) << "the button closes like the close mark";
      EXPECT_FALSE(tips->queueStarted());
    }
    // Ends the rounds that have no button to close them. Stopping does not mark a tip as closed,
    // so "a" can be queued again in the third case.
    tips->stopQueue();
  }
}

TEST_F(TutorialPopupTest, TheCounterAndTheBlinksLeadThroughTheQueue) {
  tips->tip("a");
  EXPECT_EQ(bubble()->counterText(), "") << "one tip: no counter";
  EXPECT_TRUE(bubble()->closeBlink()->blinking());
  tips->tip("b");
  // The tip already showing takes later requests into account: with three queued its counter reads
  // 1/3.
  tips->tip("c");
  for (int position = 1; position <= 3; ++position) {
    SCOPED_TRACE(position);
    auto popup = bubble();
    EXPECT_EQ(popup->counterText(), std::to_string(position) + "/3");
    const bool last = position == 3;
    // A missing arrow blink counts as not blinking. At positions 1 and 2 the arrow blinks and the
    // close mark rests; at 3 they change over.
    EXPECT_EQ(popup->arrowBlink() && popup->arrowBlink()->blinking(), !last);
    EXPECT_EQ(popup->closeBlink()->blinking(), last);
    EXPECT_TRUE(popup->skinChild("nextTip")->visible());
    // After position 3 there is no further tip, so the last call leaves the queue at its end.
    tips->nextTip();
  }
}

TEST_F(TutorialPopupTest, TheCounterHasARowOfItsOwnBelowTheText) {
  tips->tip("a");
  advanceMs(1000);
  // The height without a counter, taken as the measure for the second bubble. Both show the same
  // text, so the growth comes from the second tip in the queue.
  const double alone = bubble()->height();
  tips->stopQueue();
  tips->tip("a");
  tips->tip("b");
  advanceMs(1000);
  auto popup = bubble();
  auto content = popup->skinChild("content");
  ASSERT_TRUE(content);
  EXPECT_GT(popup->height(), alone);
  EXPECT_GE(popup->skinChild("tipsCount")->y(), content->y() + content->height())
      << "the counter does not cover the last line";
}

TEST_F(TutorialPopupTest, TheOpenDelayWaitsWholeSeconds) {
  for (double delay : {1.5, 2.5}) {
    SCOPED_TRACE(delay);
    tips->tip("a", {}, TipConfig{.openDelay = delay});
    auto popup = bubble();
    // The cast drops the fraction before the multiplication: 1.5 gives 1000 ms, so the bubble must
    // be hidden at 980 and visible at 1020. A delay that counted the half second would still hide
    // it then.
    const int whole = static_cast<int>(delay) * 1000;
    advanceMs(whole - 20);
    EXPECT_FALSE(popup->visual()->visible());
    advanceMs(40);
    EXPECT_TRUE(popup->visual()->visible());
    tips->stopQueue();
  }
}

TEST_F(TutorialPopupTest, ADirectBubbleWithoutTheQueueHasNoCounter) {
  auto popup = TutorialPopup::create({{.target = tile(100, 100, 30, 30)}, "Achievement", "Slay ten beasts."});
  popup->doLayout();
  EXPECT_EQ(popup->counterText(), "");
  EXPECT_FALSE(popup->skinChild("prevTip")->visible());
  // The queue does not know this bubble, so the test closes it itself.
  popup->close();
}

}  // namespace
}  // namespace qv
