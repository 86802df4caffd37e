/*
 * Checks the arithmetic of spending stat points: how many are left after the steps taken in each
 * row, and which minus and plus buttons are then locked. Each case feeds the result of left() into
 * lock(), so the locks depend on what all rows have spent together.
 */
#include "hud/result/StatPointRule.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Row = StatPointRule::Row;

TEST(StatPointRuleTest, PointsLeftAndButtonLocks) {
  struct Case {
    const char* name;
    double points;
    std::vector<Row> rows;
    int left;
    std::vector<std::pair<bool, bool>> locks;  // minus disabled, plus disabled
  };
  // A row holds start, current value, cost and upgrade. From 10 to 11 at cost 2 and upgrade 1
  // spends 2 of 3 points; the 1 left cannot pay another 2, so plus locks, while a row still at its
  // start locks minus.
  const Case cases[] = {
      {"nothing spent", 3, {{10, 10, 2, 1}}, 3, {{true, false}}},
      {"one step of cost 2 leaves 1", 3, {{10, 11, 2, 1}, {5, 5, 1, 1}}, 1, {{false, true}, {true, false}}},
      {"a step of upgrade 5 costs its cost once", 3, {{100, 105, 1, 5}}, 2, {{false, false}}},
      {"a plus needs the whole cost", 2, {{1, 1, 3, 1}}, 2, {{true, true}}},
      {"fractions are cut after each row",
       2,
       {{0, 1, 1.5, 2}, {0, 1, 1.5, 2}},
       2,
       {{false, false}, {false, false}}},
      {"an upgrade below 1 is a dead row that costs nothing",
       4,
       {{10, 12, 1, 0.5}, {3, 3, 1, 1}},
       4,
       {{true, true}, {true, false}}},
      {"an upgrade of 0 divides nothing", 4, {{10, 20, 1, 0}}, 4, {{true, true}}},
      {"points are cut toward zero", 2.9, {{0, 0, 1, 1}}, 2, {{true, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int left = StatPointRule::left(c.points, c.rows);
    EXPECT_EQ(left, c.left);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const auto lock = StatPointRule::lock(c.rows[i], left);
      EXPECT_EQ(std::make_pair(lock.minus, lock.plus), c.locks[i]) << "row " << i;
    }
  }
}

TEST(StatPointRuleTest, HugeValuesStayInTheWholeNumberRange) {
  EXPECT_EQ(StatPointRule::cut(1e12), 2147483647);
  EXPECT_EQ(StatPointRule::cut(-1e12), -2147483647 - 1);
  EXPECT_EQ(StatPointRule::cut(-2.7), -2);
  // The row's cost of 1e20 is cut to 2147483647 before it is subtracted; cutting the difference
  // instead would give one less.
  EXPECT_EQ(StatPointRule::left(0, {{0, 1e11, 1e9, 1}}), -2147483647);
}

}  // namespace
}  // namespace qv
