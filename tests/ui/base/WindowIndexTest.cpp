/*
 * Covers the numbers that decide which window lies above which. Windows of all bands draw on one
 * running counter, and a window's value is its band's base plus its share of that counter. Live
 * indices are renumbered when needed and report the new value through a callback, so a long
 * session never spills into the next band.
 */
#include "ui/base/ZOrder.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace qv {
namespace {

class WindowIndexTest : public ::testing::Test {
 protected:
  // The counter is static, and the exact offsets below hold only when it starts from zero.
  WindowIndexTest() { WindowIndex::resetForTesting(); }
};

// The offsets run 0, 2, 4 although the second window is in another band. Passing 1 as the second
// argument gives 5, directly after the previous window instead of two further on.
TEST_F(WindowIndexTest, OneCounterAcrossBands) {
  auto modal = ZOrder::getNextWindowIndex(ZOrder::MODAL_WINDOW);
  auto alert = ZOrder::getNextWindowIndex(ZOrder::PROMPT);
  auto later = ZOrder::getNextWindowIndex(ZOrder::MODAL_WINDOW);
  auto log = ZOrder::getNextWindowIndex(ZOrder::MODAL_WINDOW, 1);
  EXPECT_EQ(modal.value(), ZOrder::MODAL_WINDOW);
  EXPECT_EQ(alert.value(), ZOrder::PROMPT + 2);
  EXPECT_EQ(later.value(), ZOrder::MODAL_WINDOW + 4);
  EXPECT_EQ(log.value(), ZOrder::MODAL_WINDOW + 5);
  EXPECT_EQ(WindowIndex().value(), 0);
}

TEST_F(WindowIndexTest, ALongSessionStaysInsideTheBand) {
  // A window that stays open all session, one prompt, and thousands of short-lived modal windows.
  auto resident = ZOrder::getNextWindowIndex(ZOrder::MODAL_WINDOW);
  int residentValue = resident.value();
  // Copies of a value go stale when the indices are renumbered, so a holder has to take the new
  // one from this callback.
  resident.setOnRenumber([&](int value) { residentValue = value; });
  auto prompt = ZOrder::getNextWindowIndex(ZOrder::PROMPT);
  int promptValue = prompt.value();
  prompt.setOnRenumber([&](int value) { promptValue = value; });

  std::deque<WindowIndex> open;
  int highest = 0;
  // At two numbers per window, 20000 windows would push the counter to about 40000 if nothing were
  // renumbered.
  for (int i = 0; i < 20000; ++i) {
    open.push_back(ZOrder::getNextWindowIndex(ZOrder::MODAL_WINDOW));
    if (open.size() > 3) open.pop_front();  // a few stay open at a time
    // The number after the value is counted as well, because it too must stay inside the band.
    highest = std::max(highest, open.back().value() + 1);
    // Newer above older, and above the resident window, inside the band.
    for (std::size_t k = 1; k < open.size(); ++k) ASSERT_GT(open[k].value(), open[k - 1].value() + 1);
    ASSERT_GT(open.front().value(), residentValue + 1);
    ASSERT_GE(residentValue, ZOrder::MODAL_WINDOW);
    ASSERT_GE(promptValue, ZOrder::PROMPT);
    ASSERT_LT(promptValue + 1, ZOrder::CONTROLS);
  }
  EXPECT_LT(highest, ZOrder::IMPORTANT_MODAL_WINDOW);
  // The values delivered by callback must agree with what the indices themselves report at the
  // end.
  EXPECT_EQ(residentValue, resident.value());
  EXPECT_EQ(promptValue, prompt.value());
  EXPECT_EQ(resident.value(), ZOrder::MODAL_WINDOW);  // renumbered from the bottom
}

// The answer is the base of the next band up, also for a value inside a band: PROMPT + 7 gives
// CONTROLS. For CONTROLS itself it is a number beyond a million, so the top band has ample room.
TEST_F(WindowIndexTest, BandAbove) {
  EXPECT_EQ(ZOrder::bandAbove(ZOrder::MODAL_WINDOW), ZOrder::IMPORTANT_MODAL_WINDOW);
  EXPECT_EQ(ZOrder::bandAbove(ZOrder::PROMPT + 7), ZOrder::CONTROLS);
  EXPECT_EQ(ZOrder::bandAbove(0), ZOrder::BACKGROUND);
  EXPECT_GT(ZOrder::bandAbove(ZOrder::CONTROLS), 1'000'000);
}

}  // namespace
}  // namespace qv
