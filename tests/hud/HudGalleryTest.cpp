// The battle bars in a running battle and three card close-ups, drawn as a player sees them:
// golden images, and copies in build/screens/hud/ to look at.
#include <gtest/gtest.h>

#include "HudBattleFixture.h"
#include "game/card/Card.h"
#include "game/card/CardFixture.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

const test::RenderOptions kScreen{.width = 1024, .height = 600, .background = 0xFF20242A};

::testing::AssertionResult looksRight(const DisplayObject& layer, const std::string& name) {
  // The copy is written before the comparison, so there is a picture to look at when the golden
  // image does not match.
  test::renderToScreens(layer, "hud/" + name + ".png", kScreen);
  return test::matchesGolden(*test::renderToBitmap(layer, kScreen), "hud/golden", name);
}

class BattleBarsGalleryTest : public test::HudBattleTest {};

TEST_F(BattleBarsGalleryTest, TheTopAndBottomBarsInARunningBattle) {
  startBattle();
  turn(1);
  phase(1, "attack", 1);
  auto top = BattleTopBar::create();
  top->render();
  auto bottom = BattleBottomBar::create();
  bottom->doLayout();
  // The bars draw what these events carry, so the figures are fixed here: a hit of 9 takes 30 down
  // to 21, the opponent has 3 of 5 energy, and the phase stands at tick 30 of 80.
  raise("onTakeDamage", Params{{"hp", 21}, {"maxHp", 30}, {"hpDiff", -9}});
  raise("onUpdateOpponentMana", Params{{"ep", 3}, {"maxEp", 5}});
  raise("onPhaseTick", Params{{"tick", 30}, {"duration", 80}});
  // The picture takes in the whole UI layer, with whatever is still moving on it, so the clock
  // runs on before it is drawn.
  advanceMs(6000);
  EXPECT_TRUE(looksRight(*uiLayer(), "battle-bars"));
  top->dispose();
  bottom->dispose();
}

class CloseupGalleryTest : public test::CardFixture {
 protected:
  // Close-ups sit in a static list and would otherwise still be open in the next test.
  ~CloseupGalleryTest() override {
    CardCloseup::closeAll();
    advanceMs(1000);
  }
};

TEST_F(CloseupGalleryTest, ThreeCloseUpsSideBySide) {
  // Set before the close-ups open, so that no animation of theirs can change the picture.
  context().setAllowUIAnimations(false);
  for (const char* name : {"Fireball", "Ember", "Blaze"}) {
    Json row = fireballRow();
    row["name"] = name;
    row["code"] = std::string("card-") + name;  // a face of its own
    CardCloseup::Config config;
    config.card = std::make_shared<Card>(row);
    // Opened through the class with the info, but counted in CardCloseup's own list, which is why
    // the count below and closeAll() in the destructor reach them.
    CardCloseupWithInfo::open(config);
  }
  advanceMs(1000);
  // Stops the test if a close-up did not open, before an incomplete picture is compared.
  ASSERT_EQ(CardCloseup::openCount(), 3u);
  EXPECT_TRUE(looksRight(*uiLayer(), "three-closeups"));
}

}  // namespace
}  // namespace qv
