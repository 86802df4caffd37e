/*
 * Checks the pure arithmetic that places close-up faces on a stage, without any display objects.
 * The stage size and its phone flag give a base scale, the number of faces gives the columns, and
 * both lead to the rectangles that places() returns. A full-size face is 330 by 450, and faces
 * stand 10 apart where there is room.
 */
#include "hud/closeup/CloseupLayout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CloseupLayoutTest, FacesStandInOneOrTwoRowsScaledToTheStage) {
  struct Case {
    const char* name;
    int count;
    CloseupLayout::Stage stage;
    Rect first;
    Rect last;
  };
  // One face on the phone: 480 / 450 / 0.9 is about 1.19, cut to 1.1, so it is 495 high and starts
  // at (480 - 495) / 2 = -7.5. Four on the phone: (480 - 40) / 2 / 450 is about 0.49, raised to
  // 0.5, so faces are 165 by 225. Ten in 600: the first column starts at 0 and the fifth at 400,
  // on average 100 apart for faces 165 wide, hence the overlap.
  const Case cases[] = {
      {"a phone: one face at 1.1, past the edges",
       1,
       {1024, 480, true},
       {10, -7.5, 363, 495},
       {10, -7.5, 363, 495}},
      {"a desktop: one face at most full size",
       1,
       {1024, 768, false},
       {10, 159, 330, 450},
       {10, 159, 330, 450}},
      {"three in one row",
       3,
       {1024, 768, false},
       {10, 384 - 225 * 984.0 / 990, 984.0 / 3, 450 * 984.0 / 990},
       {10 * 3 + 2 * 984.0 / 3, 384 - 225 * 984.0 / 990, 984.0 / 3, 450 * 984.0 / 990}},
      {"four on a phone: two rows at the half-size floor",
       4,
       {1024, 480, true},
       {10, 7.5, 165, 225},
       {185, 247.5, 165, 225}},
      {"five: three above two", 5, {1024, 480, true}, {10, 7.5, 165, 225}, {185, 247.5, 165, 225}},
      {"ten in a narrow strip overlap evenly",
       10,
       {600, 768, false},
       {0, 192 - 112.5, 165, 225},
       {400, 576 - 112.5, 165, 225}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto faces = CloseupLayout::places(c.count, c.stage);
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(c.count));
    for (const auto& [got, want] : {std::pair{faces.front(), c.first}, std::pair{faces.back(), c.last}}) {
      EXPECT_NEAR(got.x, want.x, 1e-6);
      EXPECT_NEAR(got.y, want.y, 1e-6);
      EXPECT_NEAR(got.width, want.width, 1e-6);
      EXPECT_NEAR(got.height, want.height, 1e-6);
    }
  }
}

TEST(CloseupLayoutTest, ColumnsAndScaleLimits) {
  // Index 0 is a filler so that the index is the number of faces. Up to three share one row. From
  // four on it is half the number rounded up, so 7 gives 4 columns.
  const int columns[] = {0, 1, 2, 3, 2, 3, 3, 4, 4, 5, 5};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(CloseupLayout::columns(n), columns[n]) << n;
  EXPECT_DOUBLE_EQ(CloseupLayout::baseScale({1024, 480, true}), 1.1);
  // 440 / 450 / 0.9 is about 1.09. A phone scale between 1 and 1.1 falls back to 1, and is not
  // kept as it is.
  EXPECT_DOUBLE_EQ(CloseupLayout::baseScale({1024, 440, true}), 1) << "above 1 but not above 1.1";
  EXPECT_NEAR(CloseupLayout::baseScale({1024, 400, true}), 400 / 450.0 / 0.9, 1e-12);
  EXPECT_NEAR(CloseupLayout::baseScale({1024, 500, false}), 500 / 450.0 / 1.33, 1e-12);
  // The height decides here: 728 / 2 / 450 is about 0.81, while two faces across 2000 would have
  // room for far more.
  EXPECT_NEAR(CloseupLayout::scale(4, {2000, 768, false}), (768 - 40) / 2.0 / 450, 1e-12) << "two rows: S2";
}

}  // namespace
}  // namespace qv
