/*
 * Checks the purchase popup: how a description splits into title and body, how the texts and the
 * button stack, and what closes it. The tests that need a popup get it from open(), which aims it
 * at a white sprite on the UI layer, counts purchases in the fixture and lets 600 ms of test time
 * pass. Clicks and closings also take time, so the tests advance the clock again before they look
 * at the outcome.
 */
#include "market/store/MarketServicePopup.h"

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

class MarketServicePopupTest : public test::MarketTest {
 protected:
  MarketServicePopupTest() {
    target = Sprite::create();
    target->graphics().beginFill(0xffffff);
    target->graphics().drawRect(0, 0, 100, 140);
    target->setPosition(300, 200);
    uiLayer()->addChild(target);
  }
  // The purchase callback holds a raw pointer to this fixture, so any popup still open is closed
  // here and given a second to finish before the fixture goes away.
  ~MarketServicePopupTest() override {
    for (const auto& popup : SmallPopup::siblings(MarketServicePopup::kSiblings)) popup->close();
    advanceMs(1000);
  }
  std::shared_ptr<MarketServicePopup> open(const std::string& description, std::string name = "",
                                           std::string button = "") {
    MarketServicePopup::Config config;
    config.target = PopupTarget(target);
    config.name = std::move(name);
    config.description = description;
    config.buttonLabelCode = std::move(button);
    config.purchase = [this] { ++purchases; };
    auto popup = MarketServicePopup::open(config);
    advanceMs(600);
    return popup;
  }

  std::shared_ptr<Sprite> target;
  int purchases = 0;
};

TEST_F(MarketServicePopupTest, TheFirstLineOfTheDescriptionIsTheTitle) {
  struct Case {
    const char* description;
    const char* title;
    const char* body;
  };
  // A text without a break is all body. A break at the very start leaves no title, and the body
  // then keeps its newline. In "Title\r\nBody" the split falls on '\r', so the '\n' stays at the
  // head of the body.
  const Case cases[] = {{"Rare pack\nFive cards.", "Rare pack", "Five cards."},
                        {"\nStarts with a break", "", "\nStarts with a break"},
                        {"Title\r\nBody", "Title", "\nBody"},
                        {"One line only", "", "One line only"},
                        {"Lines\nA\nB", "Lines", "A\nB"},
                        {"", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    auto [title, body] = MarketServicePopup::splitTitle(c.description);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(body, c.body);
  }
}

TEST_F(MarketServicePopupTest, ShowsTitleBodyAndButtonAndBuysOnce) {
  auto popup = open("Rare pack\nFive cards with a rare among them.");
  EXPECT_EQ(popup->name(), "Rare pack");
  EXPECT_EQ(popup->field("serviceName")->text(), "Rare pack");
  auto body = popup->field("description");
  EXPECT_EQ(body->text(), "Five cards with a rare among them.");
  auto buy = SkinParts::find<SimpleButton>(popup->skin(), "buy");
  ASSERT_TRUE(buy);
  // The button hangs one gap below the body and the popup ends one gap below the button, so the
  // height follows the length of the text.
  EXPECT_DOUBLE_EQ(buy->y(), body->y() + body->height() + MarketServicePopup::kButtonGap);
  EXPECT_DOUBLE_EQ(popup->height(), buy->y() + buy->height() + MarketServicePopup::kButtonGap);
  click(buy);
  // The second click comes before any time passes, while the popup is still closing, and must not
  // count as another purchase.
  click(buy);
  advanceMs(1000);
  EXPECT_EQ(purchases, 1);
  EXPECT_GE(clickSounds(), 1) << "the press plays the click";
  EXPECT_TRUE(popup->closed());
}

TEST_F(MarketServicePopupTest, WithoutTextsOnlyTheButtonShowsAndTheCloseMarkBuysNothing) {
  auto popup = open("");
  EXPECT_FALSE(popup->field("serviceName")->visible());
  EXPECT_FALSE(popup->field("description")->visible());
  auto close = popup->skinChild("closeTip");
  ASSERT_TRUE(close);
  click(close);
  advanceMs(1000);
  EXPECT_TRUE(popup->closed());
  EXPECT_EQ(purchases, 0);
}

TEST_F(MarketServicePopupTest, ANewPopupClosesTheOpenOneAndALostTargetClosesIt) {
  auto first = open("First\nOne.");
  auto second = open("Second\nTwo.", "", "message_ok_button");
  advanceMs(1000);
  EXPECT_TRUE(first->closed());
  EXPECT_FALSE(second->closed());
  // The removal event is also sent by hand, so the popup hears it even if taking the target off
  // the layer sends none.
  uiLayer()->removeChild(target);
  Event gone(DisplayEvents::kRemovedFromStage, false);
  target->dispatchEvent(gone);
  advanceMs(1000);
  EXPECT_TRUE(second->closed());
}

}  // namespace
}  // namespace qv
