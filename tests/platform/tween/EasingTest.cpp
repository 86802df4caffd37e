/*
 * Checks the easing curves in two ways: against a small table of known values and against rules
 * the curves share, such as exact end points and mirrored halves. The table drives the loops in
 * most tests, so a new family of curves is covered by adding one row. The last test covers the
 * default curve and the lookup by name.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct EasingCase {
  std::string name;
  Easing in;
  Easing out;
  Easing inOut;
  // Two numbers are enough for a family, because symmetry gives the rest: out(0.5) is 1 - in(0.5),
  // and inOut(0.75) is 1 - inOut(0.25).
  double inAtHalf;        // in(0.5)
  double inOutAtQuarter;  // inOut(0.25)
};

const std::vector<EasingCase>& cases() {
  // An inOut curve squeezes `in` into its first half, so each last number is half the one before
  // it. For quad, in(0.5) = 0.5 * 0.5 = 0.25 and inOut(0.25) = 0.25 / 2 = 0.125.
  static const std::vector<EasingCase> table{
      {"quad", Ease::quadIn, Ease::quadOut, Ease::quadInOut, 0.25, 0.125},
      {"cubic", Ease::cubicIn, Ease::cubicOut, Ease::cubicInOut, 0.125, 0.0625},
      {"quart", Ease::quartIn, Ease::quartOut, Ease::quartInOut, 0.0625, 0.03125},
      {"quint", Ease::quintIn, Ease::quintOut, Ease::quintInOut, 0.03125, 0.015625},
      {"sine", Ease::sineIn, Ease::sineOut, Ease::sineInOut, 0.2928932188, 0.1464466094},
      {"expo", Ease::expoIn, Ease::expoOut, Ease::expoInOut, 0.03125, 0.015625},
  };
  return table;
}

TEST(EasingTest, ValueTable) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.in(0.5), c.inAtHalf, 1e-9);
    EXPECT_NEAR(c.out(0.5), 1.0 - c.inAtHalf, 1e-9);
    EXPECT_NEAR(c.inOut(0.25), c.inOutAtQuarter, 1e-9);
    EXPECT_NEAR(c.inOut(0.5), 0.5, 1e-9);
    EXPECT_NEAR(c.inOut(0.75), 1.0 - c.inOutAtQuarter, 1e-9);
  }
  EXPECT_DOUBLE_EQ(Ease::linear(0.3), 0.3);
}

TEST(EasingTest, EveryEasingRunsFromExactlyZeroToExactlyOneWithoutGoingBack) {
  std::vector<Easing> all{Ease::linear};
  for (const auto& c : cases()) all.insert(all.end(), {c.in, c.out, c.inOut});
  for (Easing easing : all) {
    // The comparison is exact on purpose. A bare 2^(10(t - 1)) would start at about 0.00098, and a
    // tween would then miss its start value.
    EXPECT_EQ(easing(0.0), 0.0);
    EXPECT_EQ(easing(1.0), 1.0);
    double previous = 0;
    for (int i = 1; i <= 100; ++i) {
      double value = easing(i / 100.0);
      EXPECT_GE(value, previous);
      previous = value;
    }
  }
}

TEST(EasingTest, OutIsTheMirrorOfIn) {
  for (const auto& c : cases())
    for (double t : {0.1, 0.37, 0.8}) EXPECT_NEAR(c.out(t), 1.0 - c.in(1.0 - t), 1e-9) << c.name;
}

TEST(EasingTest, DefaultIsQuinticEaseOutAndNamesFindTheFunctions) {
  EXPECT_EQ(Ease::kDefault, Ease::quintOut);
  EXPECT_EQ(Ease::byName("sineIn"), Ease::sineIn);
  EXPECT_EQ(Ease::byName("quintOut"), Ease::quintOut);
  EXPECT_EQ(Ease::byName("linear"), Ease::linear);
  // An unknown name gives a null function pointer, which the caller has to check before calling
  // it.
  EXPECT_EQ(Ease::byName("bounce"), nullptr);
  EXPECT_EQ(Ease::byName(""), nullptr);
}

}  // namespace
}  // namespace qv
