/*
 * Checks how a RegionLayout cuts its area into regions, each taking its share from what the
 * earlier ones left. The helpers build region and layout configurations, doSize does the placing,
 * and the results are compared as whole rectangles in declaration order. Further tests cover
 * margins, padding around a region's item, dropped regions, and how a single Region keeps the size
 * it was configured with apart from one set later.
 */
#include "ui/layout/RegionLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LayoutTestSupport.h"

namespace qv {
namespace {

struct Box {
  double x, y, w, h;
  // Fractions of the inner size come back within rounding.
  bool operator==(const Box& o) const {
    // The tolerance is absolute, which suits coordinates of at most a few hundred.
    auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return near(x, o.x) && near(y, o.y) && near(w, o.w) && near(h, o.h);
  }
};
// Lets GoogleTest print both rectangles when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.x << "," << b.y << " " << b.w << "x" << b.h;
}
Box boxOf(const Component& c) {
  return {c.x(), c.y(), c.width(), c.height()};
}

// The expected boxes stand in the order of the region list, which is also the order of regions().
struct RegionCase {
  const char* name;
  double width, height, gap;
  std::vector<Region::Config> regions;
  std::vector<Box> expected;
};

// An omitted size leaves that side to the layout, such as the width of a north region or both
// sides of a center.
Region::Config region(const char* type, Size width = {}, Size height = {}) {
  Region::Config config;
  config.type = type;
  config.width = width;
  config.height = height;
  return config;
}

RegionLayout::Config regionLayout(double width, double height, double gap,
                                  std::vector<Region::Config> regions, InsetsSpec margin = {}) {
  RegionLayout::Config config;
  config.width = width;
  config.height = height;
  config.margin = margin;
  config.marginInside = gap;
  config.regions = std::move(regions);
  return config;
}

TEST(RegionLayout, SizesAndPlacesRegionsInDeclarationOrder) {
  // In the first row the center height is 400 - 45 - 48 - 2 × 10 = 287, and its x is 200 + 10 =
  // 210, which leaves a width of 390. Order matters in the fourth row: the east region is cut off
  // first and gets the full height of 600, so the north one is only 700 wide. Two norths without a
  // height halve the 200.
  const RegionCase cases[] = {
      {"north south west center with a gap",
       600,
       400,
       10,
       {region("north", {}, 45), region("south", {}, 48), region("west", 200), region("center")},
       {{0, 0, 600, 45}, {0, 352, 600, 48}, {0, 55, 200, 287}, {210, 55, 390, 287}}},
      {"north south center without a gap",
       800,
       600,
       0,
       {region("north", {}, 45), region("south", {}, 48), region("center")},
       {{0, 0, 800, 45}, {0, 552, 800, 48}, {0, 45, 800, 507}}},
      {"west half then center",
       800,
       600,
       0,
       {region("west", "50%"), region("center")},
       {{0, 0, 400, 600}, {400, 0, 400, 600}}},
      {"east declared before north leaves it the rest",
       800,
       600,
       0,
       {region("east", 100), region("north", {}, 50), region("center")},
       {{700, 0, 100, 600}, {0, 0, 700, 50}, {0, 50, 700, 550}}},
      {"two unsized norths share the height",
       300,
       200,
       0,
       {region("north"), region("north")},
       {{0, 0, 300, 100}, {0, 100, 300, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto layout = RegionLayout::create(regionLayout(c.width, c.height, c.gap, c.regions));
    layout->doSize();
    ASSERT_EQ(layout->regions().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(boxOf(*layout->regions()[i]), c.expected[i]) << "region " << i;
    // Sizing has to start again from the requested sizes. If it reused its own results, fractions
    // and shared heights would shrink with each pass.
    layout->doSize();
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(boxOf(*layout->regions()[i]), c.expected[i]) << "a second pass gives the same, region " << i;
  }
}

TEST(RegionLayout, ACenterAloneTakesTheAreaInsideTheMargins) {
  auto layout = RegionLayout::create(regionLayout(300, 200, 0, {region("center")}, {10.0, 20.0}));
  layout->doSize();
  // The margins are 10 above and below and 20 on the sides, so 300 × 200 becomes 260 × 180 at (20,
  // 10).
  EXPECT_EQ(boxOf(*layout->regions()[0]), (Box{20, 10, 260, 180}));
}

TEST(RegionLayout, PlacesItemsInsideTheRegionPaddingAndSkipsDroppedRegions) {
  auto header = test::box(0, 0);
  auto body = test::box(0, 0);
  auto hidden = test::box(0, 0);
  auto north = region("north", {}, 40);
  north.id = "header";
  north.item = header;
  north.padding = {5.0, 10.0};
  auto dropped = region("west", 100);
  dropped.id = "side";
  dropped.drop = true;
  dropped.item = hidden;
  auto center = region("center");
  center.item = body;
  auto layout = RegionLayout::create(regionLayout(400, 300, 0, {north, dropped, center}));
  layout->doSize();
  // The north area is 400 × 40. Padding of 5 and 10 on each side leaves 380 × 30 for the item,
  // starting at (10, 5).
  EXPECT_EQ(boxOf(*header), (Box{10, 5, 380, 30}));
  // The dropped west region takes no room, so the center starts at x 0 and spans all 400.
  EXPECT_EQ(boxOf(*body), (Box{0, 40, 400, 260}));
  EXPECT_EQ(layout->length(), 2) << "a dropped region's item is not among the items";
  // Dropping leaves the region itself in place: it can still be found by its id.
  ASSERT_NE(layout->getRegion("side"), nullptr);
  EXPECT_TRUE(layout->getRegion("side")->drop());
  EXPECT_EQ(layout->getRegion("header")->regionItem(), header);
  // The item's parent is the layout, not the region it is shown in.
  EXPECT_EQ(header->parent(), layout);
}

TEST(Region, SizeRuleAndClearSize) {
  auto r = Region::create(region("west", 0.25, "40%"));
  // A fractional size is not a unit size, so the unit width stays 0 while the fraction waits to be
  // resolved.
  EXPECT_EQ(r->unitWidth(), 0);
  EXPECT_DOUBLE_EQ(r->requestedPw(), 0.25);
  EXPECT_DOUBLE_EQ(r->requestedPh(), 0.4);
  r->setWidth(120);
  EXPECT_EQ(r->unitWidth(), 120);
  // Setting a width in units replaces the requested fraction, so that the two never compete.
  EXPECT_EQ(r->requestedPw(), 0);
  r->clearSize();
  EXPECT_DOUBLE_EQ(r->requestedPw(), 0.25) << "the configured size comes back";
  EXPECT_EQ(r->unitWidth(), 0);
}

}  // namespace
}  // namespace qv
