/*
 * Checks that the battle log window fills its pages from LogManager, both with lines logged before
 * it opened and with lines added while it is open. It also checks that only one window opens and
 * that the end of a battle closes it through the bottom bar.
 */
#include "hud/log/BattleLogWindow.h"

#include <gtest/gtest.h>

#include "HudBattleFixture.h"
#include "hud/bars/BattleBottomBar.h"
#include "ui/content/TextPanel.h"
#include "ui/paging/PagingTextPanel.h"

namespace qv {
namespace {

class BattleLogWindowTest : public test::HudBattleTest {
 protected:
  ~BattleLogWindowTest() override {
    BattleLogWindow::close();
    // Lets the closing run out, so the next test does not meet this window.
    advanceMs(1000);
  }
  void lines(int from, int to) {
    for (int i = from; i < to; ++i) LogManager::addLogEntry("line " + std::to_string(i));
  }
  std::shared_ptr<PagingTextPanel> pages() { return BattleLogWindow::instance()->pages(); }
  std::string shownText() { return pages()->textPanel()->text(); }
};

TEST_F(BattleLogWindowTest, NewLinesAreFollowedOntoTheLastPage) {
  BattleLogWindow::open();
  advanceMs(1000);
  EXPECT_EQ(shownText(), "") << "an empty log: an empty page";
  lines(0, 50);
  EXPECT_EQ(pages()->curPageIndex(), 0);
  EXPECT_NE(shownText().find("line 49"), std::string::npos);
  lines(50, 51);
  EXPECT_EQ(pages()->curPageIndex(), 1) << "the 51st line opens page 2";
  EXPECT_EQ(shownText().find("line 49"), std::string::npos);
  EXPECT_NE(shownText().find("line 50"), std::string::npos);
  // 120 lines make pages of 50, 50 and 20, so the next line lands on index 2.
  lines(51, 120);
  pages()->selectPage(0);
  lines(120, 121);
  EXPECT_EQ(pages()->curPageIndex(), 2) << "a reader on an older page is taken to the last";
  EXPECT_NE(shownText().find("line 120"), std::string::npos);
  EXPECT_EQ(pages()->store()->length(), 121) << "the pages count every line of the log";
}

TEST_F(BattleLogWindowTest, OneWindowThatTheBattleEndCloses) {
  startBattle();
  // Needed although never tapped: the bar is what closes the window on loseGame.
  auto bar = BattleBottomBar::create();
  bar->doLayout();
  lines(0, 3);
  auto window = BattleLogWindow::open();
  ASSERT_TRUE(window);
  EXPECT_FALSE(BattleLogWindow::open()) << "opening: the toggle is ignored";
  advanceMs(1000);
  EXPECT_NE(window->pages()->textPanel()->text().find("line 2"), std::string::npos) << "built from the log";
  EXPECT_FALSE(window->closed());
  push("loseGame", {{"gameResult", "finish"}});
  EXPECT_TRUE(window->closed()) << "the bottom bar's end of battle closes it";
  bar->dispose();
}

}  // namespace
}  // namespace qv
