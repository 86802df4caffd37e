// The victory window with its reward choice and the level-up window with its stat rows, drawn
// over the dimmed table: golden images, and copies in build/screens/hud/ to look at.
#include <gtest/gtest.h>

#include "hud/result/LevelUp.h"
#include "hud/result/ResultTestFixture.h"
#include "hud/result/VictoryWindow.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 600;

// Shares one picture check between both tests: each pushes a server message, makes sure the right
// window type is on top, and then has the whole UI layer compared with its golden image.
class ResultGalleryTest : public test::ResultTest {
 protected:
  ::testing::AssertionResult looksRight(const std::string& name) {
    // A golden image needs the same moment on every run, so the test clock moves on by a fixed 4.1
    // seconds before anything is drawn.
    advanceMs(4100);
    auto picture =
        test::renderToBitmap(*uiLayer(), {.width = kWidth, .height = kHeight, .background = 0xFF20242A});
    // The copy is written before the comparison returns, so there is a picture to look at even
    // when the golden check fails.
    test::renderToScreens(*uiLayer(), "hud/" + name + ".png",
                          {.width = kWidth, .height = kHeight, .background = 0xFF20242A});
    return test::matchesGolden(*picture, "hud/result/golden", name);
  }
};

TEST_F(ResultGalleryTest, TheVictoryWindow) {
  startBattle();
  push("winGame", {{"gameResult", "finish"},
                   {"receiveGold", 30},
                   {"receiveExp", 60},
                   {"defaultExp", 50},
                   {"score", 12},
                   {"favour", "won"},
                   {"table",
                    {{{"param", "turns"}, {"hero", 7}, {"opponent", 7}},
                     {{"param", "damage_dealt"}, {"hero", 41}, {"opponent", 28}},
                     {{"param", "cards_played"}, {"hero", 9}, {"opponent", 11}}}}});
  ASSERT_NE(top<VictoryWindow>(), nullptr);
  EXPECT_TRUE(looksRight("victory-window"));
}

TEST_F(ResultGalleryTest, TheLevelUpWindow) {
  startBattle();
  push("levelUp", {{"level", 8}, {"stat_points", 3}, {"hp", 10}, {"might", 5}, {"ep", 4}});
  // The rows arrive as a reply, apart from the push. The three points would pay for one step of
  // any single row, the costs being 1, 3 and 2.
  reply(Json::array({{{"code", "hp"}, {"name", "Hit points"}, {"cost", 1}, {"upgrade", 2}},
                     {{"code", "ep"}, {"name", "Energy"}, {"cost", 3}, {"upgrade", 1}},
                     {{"code", "might"}, {"name", "Might"}, {"cost", 2}, {"upgrade", 1}}}));
  ASSERT_NE(top<LevelUp>(), nullptr);
  EXPECT_TRUE(looksRight("level-up"));
}

}  // namespace
}  // namespace qv
