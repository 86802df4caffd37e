/*
 * Checks the number badge, first built directly as a CardNumber and then through
 * NumberBadge::make() once the HUD is registered. A value set with setValue() goes to the text, to
 * the visibility and to lastFlown(), the last difference that flew off the badge. The clock runs
 * after each step so that animations have ended before the state is read.
 */
#include "hud/badges/CardNumber.h"

#include <gtest/gtest.h>

#include "hud/HudRegistration.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

class CardNumberTest : public test::UiTest {};

TEST_F(CardNumberTest, TheNumberShowsWithItsMaximumAndLaterChangesFly) {
  CardNumber::Config config;
  config.value = 3;
  config.max = 3;
  auto badge = CardNumber::create(config);
  badge->render();
  advanceMs(1000);
  struct Step {
    int value;
    bool visible;
    const char* text;
    int flown;
  };
  // The maximum is shown but does not limit the value, as 5/3 shows. At 0 the badge hides and
  // keeps its old text 2/3, yet the difference 0 - 2 = -2 still flies. Going from 0 to 3 leaves
  // that -2 in place, and 3 to 5 then gives 2.
  const Step steps[] = {
      {3, true, "3/3", 0},                          // the first number never flies
      {2, true, "2/3", -1},                         // a later change flies its difference
      {0, false, "2/3", -2}, {3, true, "3/3", -2},  // back from 0: shown again, nothing flies
      {5, true, "5/3", 2},
  };
  bool first = true;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.value);
    // The first row is the value the badge was created with, so setting it again would test a
    // change that is none.
    if (!first) badge->setValue(step.value);
    first = false;
    advanceMs(1000);
    EXPECT_EQ(badge->visual()->visible(), step.visible);
    EXPECT_EQ(badge->text(), step.text);
    EXPECT_EQ(badge->lastFlown(), step.flown);
  }
  EXPECT_GE(SkinParts::findObject(badge->visual(), "bgr")->width(), 20);
  badge->close();
}

TEST_F(CardNumberTest, TheHudMakesTheTablesBadges) {
  HudRegistration::install();
  auto badge = NumberBadge::make({.value = 2, .maximum = 4});
  ASSERT_TRUE(std::dynamic_pointer_cast<CardNumber>(badge));
  badge->render();
  EXPECT_EQ(badge->value(), 2);
  badge->place({100, 50});
  auto shown = std::dynamic_pointer_cast<CardNumber>(badge);
  // place() puts the middle of the badge on the point, so its left edge plus half its width must
  // give 100.
  EXPECT_NEAR(shown->visual()->x() + shown->visual()->width() / 2, 100, 1e-6) << "centred on the point";
  badge->close();

  // A deck's count changes without a flying number, also before the badge is first shown.
  auto deck = std::dynamic_pointer_cast<CardNumber>(NumberBadge::make({.value = 20, .flyOnChange = false}));
  deck->setValue(21);
  EXPECT_EQ(deck->value(), 21);
  deck->render();
  EXPECT_EQ(deck->text(), "21");
  deck->setValue(19);
  EXPECT_EQ(deck->text(), "19");
  EXPECT_EQ(deck->lastFlown(), 0);
  deck->close();
}

}  // namespace
}  // namespace qv
