#include "ui/popups/KeepClear.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

void expectPlaced(const std::optional<Point>& at, const std::optional<Point>& expected) {
  ASSERT_EQ(at.has_value(), expected.has_value());
  if (!at) return;
  EXPECT_DOUBLE_EQ(at->x, expected->x);
  EXPECT_DOUBLE_EQ(at->y, expected->y);
}

// A 200 x 100 bubble on a 1000 x 600 area, kept clear of a 300 x 200 block in the middle.
TEST(KeepClearTest, ABubbleMovesTheLeastWayOutOfTheRectangleAndStaysInTheArea) {
  const Rect area{25, 25, 950, 550};
  const Rect block{350, 200, 300, 200};
  struct Case {
    const char* name;
    Rect bubble;
    Rect clearOf;
    std::optional<Point> expected;
  };
  const Case cases[] = {
      {"clear already", {30, 30, 200, 100}, block, Point{30, 30}},
      {"over the left edge: to the left", {300, 250, 200, 100}, block, Point{350 - 6 - 200, 250}},
      {"over the right edge: to the right", {600, 250, 200, 100}, block, Point{656, 250}},
      {"over the top edge: above", {400, 160, 200, 100}, block, Point{400, 94}},
      {"nothing to keep clear of", {400, 250, 200, 100}, Rect{}, Point{400, 250}},
      {"no side has room: nothing", {100, 100, 200, 100}, Rect{0, 0, 1000, 600}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectPlaced(KeepClear::place(c.bubble, c.clearOf, area), c.expected);
  }
}

// The same bubble among several controls: it takes the nearest place that covers none of them.
TEST(KeepClearTest, ABubbleAmongSeveralRectanglesCoversNoneOfThem) {
  const Rect area{25, 25, 950, 550};
  const Rect top{100, 150, 800, 60};      // a row of controls across the middle's top
  const Rect bottom{100, 300, 800, 200};  // the buttons below it
  struct Case {
    const char* name;
    Rect bubble;
    std::vector<Rect> clearOf;
    std::optional<Point> expected;
  };
  const Case cases[] = {
      {"clear already", {30, 30, 200, 100}, {top, bottom}, Point{30, 30}},
      {"between the rows when it fits", {400, 180, 200, 80}, {top, bottom}, Point{400, 300 - 6 - 80}},
      {"too tall for the gap: above both", {400, 180, 200, 100}, {top, bottom}, Point{400, 44}},
      {"no rectangle at all", {400, 250, 200, 100}, {}, Point{400, 250}},
      {"the area covered: nothing", {400, 250, 200, 100}, {Rect{0, 0, 1000, 600}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectPlaced(KeepClear::placeAmong(c.bubble, c.clearOf, area), c.expected);
  }
}

// A result window on a phone: a tip pointing at the gold button from above would run its tail across
// the reward line, so the bubble goes beside the button, where its tail crosses nothing.
TEST(KeepClearTest, ABubbleWhoseTailWouldCrossALineStandsWhereItDoesNot) {
  const Rect area{25, 25, 750, 430};
  const Rect line{160, 280, 480, 20};
  const Rect gold{200, 305, 170, 35};
  const Rect bubble{372, 150, 300, 100};
  const Point aim{286, 322};
  expectPlaced(KeepClear::placeAmong(bubble, {line, gold}, area), Point{372, 150});
  expectPlaced(KeepClear::placeAmong(bubble, {line, gold}, area, aim), Point{372, 306});
  // Where every place's tail crosses, the nearest place still wins.
  expectPlaced(KeepClear::placeAmong(bubble, {Rect{25, 280, 750, 20}, gold}, Rect{25, 25, 750, 300}, aim),
               Point{372, 150});
  EXPECT_TRUE(KeepClear::crosses({522, 200}, aim, line));
  EXPECT_FALSE(KeepClear::crosses({522, 396}, aim, line));
  EXPECT_FALSE(KeepClear::crosses({0, 0}, {100, 0}, Rect{0, 10, 100, 10}));
}

}  // namespace
}  // namespace qv
