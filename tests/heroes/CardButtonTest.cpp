/*
 * Drives a card stack button in two ways: by pushing and taking cards directly, and by a simulated
 * tap. The first test follows the uids and the count badge as cards come and go, the second the
 * close-up that opens. Close-ups are reached through CardCloseup and not through the button, so
 * the fixture closes them itself.
 */
#include "heroes/cards/CardButton.h"

#include <gtest/gtest.h>

#include "game/card/Card.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "platform/text/TextField.h"
#include "ui/controls/ControlTest.h"

namespace qv {
namespace {

class CardButtonTest : public test::ControlTest {
 protected:
  // The tap test leaves its close-up open, so it is closed here and given a second of test time
  // before the base fixture is torn down.
  ~CardButtonTest() override {
    CardCloseup::closeAll();
    advanceMs(1000);
  }
  static std::shared_ptr<Card> card(const std::string& uid) {
    return std::make_shared<Card>(Json{{"uid", uid}, {"id", 3}, {"code", "frost"}, {"name", "Frost"}});
  }
};

TEST_F(CardButtonTest, TheStackCountsItsCardsUpToItsLimit) {
  CardButton::Config config;
  config.card = card("a");
  config.maxLength = 3;
  config.height = 150;
  auto button = CardButton::create(config);
  button->doLayoutTo(uiLayer());
  EXPECT_EQ(button->cardName(), "Frost");
  // The width follows the height at 330 to 450, so 150 high gives 110 wide.
  EXPECT_NEAR(button->width(), 150 * 330.0 / 450, 1e-9);
  EXPECT_FALSE(button->countField()->parent()->visible()) << "one card: no badge";
  EXPECT_TRUE(button->pushCard(card("b")));
  EXPECT_TRUE(button->pushCard(card("c")));
  EXPECT_FALSE(button->pushCard(card("d"))) << "full";
  EXPECT_EQ(button->getUids(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(button->countField()->text(), "3");
  EXPECT_TRUE(button->countField()->parent()->visible());
  // Taking b from the middle leaves a and c; pullCard then takes the last, c, and with one card
  // left the badge hides again.
  button->removeCard(*card("b"));
  EXPECT_EQ(button->pullCard()->uid, "c");
  EXPECT_EQ(button->getUids(), (std::vector<std::string>{"a"}));
  EXPECT_FALSE(button->countField()->parent()->visible());
  button->dispose();
}

TEST_F(CardButtonTest, ATapOpensTheCloseUpWithOneClick) {
  CardButton::Config config;
  config.card = card("a");
  config.height = 150;
  auto button = CardButton::create(config);
  button->doLayoutTo(uiLayer());
  advanceMs(100);
  const int clicks = context().clickSounds();
  clickOn(*button->graphic());
  EXPECT_EQ(context().clickSounds(), clicks + 1) << "one click sound per tap";
  ASSERT_EQ(CardCloseup::openCount(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<CardCloseupWithInfo>(CardCloseup::openCloseups().front()));
  EXPECT_EQ(CardCloseup::openCloseups().front()->card(), button->card());
  button->dispose();
}

}  // namespace
}  // namespace qv
