/*
 * Checks the column of combo hints, from the positions columnTops() computes to the hints a battle
 * opens through the BattleViews hooks. HudRegistration::install() fills those hooks, so it must
 * run before a combo is offered. Open hints are kept in a static list that refuses a second hint
 * for the same combo id and that closing empties.
 */
#include "hud/combo/ComboHelperButton.h"

#include <gtest/gtest.h>

#include "game/card/Card.h"
#include "game/manager/BattleViews.h"
#include "hud/HudRegistration.h"
#include "platform/display/MouseEvent.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

class ComboHelperButtonTest : public test::UiTest {
 protected:
  // The list of open hints outlives a test, so it is emptied here and the clock runs on while the
  // UI still exists.
  ~ComboHelperButtonTest() override {
    ComboHelperButton::closeAll();
    advanceMs(1000);
  }
  static std::shared_ptr<Card> card(int id) {
    return std::make_shared<Card>(Json{{"id", id}, {"code", "c" + std::to_string(id)}, {"name", "Card"}});
  }
};

TEST_F(ComboHelperButtonTest, TheColumnTightensAsHintsAreAdded) {
  EXPECT_EQ(ComboHelperButton::cardHeight(), 68);
  struct Case {
    int count;
    double first;
    double step;
  };
  // The first top leaves 40% of the free height above the column.
  const Case cases[] = {{1, 212, 0}, {2, 185, 68}, {3, 166, 58}, {7, 169, 18}, {9, 155, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // Three hints in 600: the column is 2 * 58 + 68 = 184 high, which leaves 416 free, and 40% of
    // that is 166.4, cut to 166. The step shrinks from 68 at two hints to 18 at seven and stays 18
    // at nine, so a strip of every hint remains visible.
    auto tops = ComboHelperButton::columnTops(c.count, 600);
    ASSERT_EQ(tops.size(), static_cast<std::size_t>(c.count));
    EXPECT_DOUBLE_EQ(tops.front(), c.first);
    if (c.count > 1) {
      EXPECT_DOUBLE_EQ(tops[1] - tops[0], c.step);
    }
  }
}

TEST_F(ComboHelperButtonTest, OneHintPerComboOfferedThroughTheBattleViews) {
  HudRegistration::install();
  int clicks = 0;
  auto& offer = BattleViews::hooks().offerCombo;
  ASSERT_TRUE(offer);
  // The three callbacks add 1, 100 and 10, so the sum tells which of them ran. The click below
  // must give exactly 1: neither the refused duplicate nor the other combo.
  offer(Json{{"id", 4}}, {card(1), card(2), card(3)}, [&] { ++clicks; });
  offer(Json{{"id", 4}}, {card(1)}, [&] { clicks += 100; });
  offer(Json{{"id", 5}}, {card(7)}, [&] { clicks += 10; });
  const auto& hints = ComboHelperButton::openCombos();
  ASSERT_EQ(hints.size(), 2u) << "an open combo is not offered twice";
  EXPECT_TRUE(hints.front()->hasCard(*card(2))) << "any copy of the same card";
  EXPECT_FALSE(hints.front()->hasCard(*card(7)));
  advanceMs(1000);
  // The second hint's place is read after the clock has run, once it has settled in the column for
  // two.
  EXPECT_DOUBLE_EQ(hints.back()->visual()->y(), ComboHelperButton::columnTops(2, context().stageHeight())[1]);
  MouseEvent tap(MouseEvent::kClick, true);
  hints.front()->visual()->dispatchEvent(tap);
  EXPECT_EQ(clicks, 1);
  BattleViews::hooks().closeComboHints();
  EXPECT_TRUE(ComboHelperButton::openCombos().empty());
  // An id that is still open would be refused, so a hint coming back shows that closing released
  // combo 4.
  EXPECT_TRUE(ComboHelperButton::create({.combo = Json{{"id", 4}}, .cards = {card(1)}})) << "offered again";
}

}  // namespace
}  // namespace qv
