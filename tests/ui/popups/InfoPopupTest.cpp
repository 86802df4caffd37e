/*
 * Opens info popups on a small stage and checks how the text decides their shape and what closes
 * them. A short text stays in the skin's own field and the bubble grows to fit it; a long one
 * moves into a scrolling area of fixed height. The popups point at a target tile that the fixture
 * puts on the stage, and losing that tile closes them.
 */
#include "ui/popups/InfoPopup.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/interaction/StagedUiTest.h"

namespace qv {
namespace {

class InfoPopupTest : public test::StagedUiTest {
 protected:
  InfoPopupTest() {
    // SmallPopup holds static state that these popups share, so it is reset on both sides of a
    // test.
    SmallPopup::resetForTesting();
    stageAt(800, 480, 1);
    target = tile(80, 80, 40, 40);
  }
  ~InfoPopupTest() override { SmallPopup::resetForTesting(); }
  // Gives null when the skin child is not a text field.
  std::shared_ptr<TextField> field(const std::shared_ptr<InfoPopup>& popup, const char* name) {
    return std::dynamic_pointer_cast<TextField>(popup->skinChild(name));
  }
  // The count is of sentences, not words: 40 gives 320 words, enough to make the popup scroll.
  static std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "Gold and glory wait beyond the ember gate. ";
    return text;
  }
  std::shared_ptr<Sprite> target;
};

TEST_F(InfoPopupTest, AShortTextSitsUnderTheHeadingAndSizesTheBubble) {
  auto popup = InfoPopup::create({{.target = target}, "Daily bonus", "Come back tomorrow."});
  auto header = field(popup, "header");
  auto content = field(popup, "content");
  EXPECT_EQ(header->text(), "Daily bonus");
  EXPECT_TRUE(header->defaultTextFormat().resolved().bold.value_or(false));
  EXPECT_DOUBLE_EQ(content->y(), header->y() + header->height());
  // The bubble ends 7 units below the text, so the popup's height follows the content.
  EXPECT_DOUBLE_EQ(popup->height(), content->y() + content->height() + 7);
  EXPECT_DOUBLE_EQ(popup->skinChild("bubble")->height(), popup->height());
  EXPECT_FALSE(popup->scrolls());
  EXPECT_EQ(popup->zOrder(), ZOrder::TIPS);
  for (const char* hidden : {"tipsCount", "nextTip", "prevTip"})
    EXPECT_FALSE(popup->skinChild(hidden)->visible());
}

TEST_F(InfoPopupTest, ALongTextScrollsInAFixedArea) {
  auto popup = InfoPopup::create({{.target = target}, "Terms", words(40)});
  auto header = field(popup, "header");
  ASSERT_TRUE(popup->scrolls());
  EXPECT_FALSE(field(popup, "content")->visible());
  double bottom = header->y() + header->height();
  // The scrolling area is 250 high and the remaining 10 units lie below it, however long the text
  // is.
  EXPECT_DOUBLE_EQ(popup->height(), bottom + 260);
  popup->doLayout();
  EXPECT_DOUBLE_EQ(popup->item()->y(), bottom);
  EXPECT_DOUBLE_EQ(popup->item()->height(), 250);
  // The hidden content field still determines the width of the scrolling area.
  EXPECT_DOUBLE_EQ(popup->item()->width(), field(popup, "content")->width());
}

TEST_F(InfoPopupTest, ClosesWhenItsTargetGoesAndOnAPressOutside) {
  auto first = InfoPopup::create({{.target = target}, "Daily bonus", "Come back tomorrow."});
  first->doLayout();
  uiLayer()->removeChild(target);
  EXPECT_TRUE(first->closed());
  // The target goes back on the stage first, so that the second popup is closed by the press and
  // not by a missing target.
  uiLayer()->addChild(target);
  auto second = InfoPopup::create({{.target = target}, "Daily bonus", "Come back tomorrow."});
  second->doLayout();
  // Far from the target, which covers 80 to 120 on both axes.
  press(700, 400);
  EXPECT_TRUE(second->closed());
}

}  // namespace
}  // namespace qv
