/*
 * Covers the placing of items in a ListLayout along and across its axis, then the rules of
 * membership, ownership and notification that come with being a layout. Geometry is tested on
 * layouts that are never rendered, by calling doSize and doWrap by hand. The later tests move
 * items between layouts, listen for the content notice and render into a sprite, where a change of
 * the list triggers a new layout by itself.
 */
#include "ui/layout/ListLayout.h"

#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "platform/display/Sprite.h"

namespace qv {
namespace {

using test::box;

// A list configuration written out (designated initialisers cannot reach the base fields).
ListLayout::Config list(double marginInside, bool horizontal = false, bool reverse = false,
                        bool center = false, bool middle = false) {
  ListLayout::Config config;
  config.marginInside = marginInside;
  config.horizontal = horizontal;
  config.reverse = reverse;
  config.center = center;
  config.middle = middle;
  return config;
}
// Adds size and margins to a configuration. A 0 counts as no size given: a stack with height 0
// records the length of its run, one with height 200 records 200. Margins run top, right, bottom,
// left.
ListLayout::Config with(ListLayout::Config config, double width, double height, InsetsSpec margin = {}) {
  config.width = width;
  config.height = height;
  config.margin = margin;
  return config;
}

// One run of items, described along the axis only: heights and y for a stack, widths and x for a
// row.
struct ListCase {
  const char* name;
  ListLayout::Config config;
  std::vector<double> sizes;  // along the axis
  std::vector<double> positions;
  double recordedSize;  // along the axis, 0: none recorded
};

TEST(ListLayout, PlacesItemsAlongTheAxis) {
  // The stack starts at its top margin 2, then 2 + 20 + 5 = 27 and 27 + 30 + 5 = 62, ending at 62
  // + 40 + 3 = 105. In the middle of 200 a run of 60 starts at (200 - 60) / 2 = 70; a run of 80 in
  // 50 starts at -15, so it sticks out equally at both ends. Reverse counts from the far edge: 100
  // - 5 - 20 = 75, then 75 - 5 - 30 = 40.
  const ListCase cases[] = {
      {"stack with gap and margins",
       with(list(5), 0, 0, {2.0, 0.0, 3.0, 0.0}),
       {20, 30, 40},
       {2, 27, 62},
       105},
      {"row", with(list(10, true), 0, 0, {0.0, 4.0, 0.0, 6.0}), {50, 20}, {6, 66}, 90},
      {"middle in 200", with(list(10, false, false, false, true), 0, 200), {20, 30}, {70, 100}, 200},
      {"middle overflows both ends",
       with(list(0, false, false, false, true), 0, 50),
       {40, 40},
       {-15, 25},
       50},
      {"reverse in 100", with(list(5, false, true), 0, 100, {0.0, 0.0, 5.0, 0.0}), {20, 30}, {75, 40}, 100},
      {"empty records nothing", list(5), {}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto layout = ListLayout::create(c.config);
    // The size goes to the axis under test; the other side is a fixed 12 that the expectations do
    // not depend on.
    for (double size : c.sizes) layout->add(c.config.horizontal ? box(size, 12) : box(12, size));
    layout->doSize();
    layout->doWrap();
    ASSERT_EQ(layout->length(), static_cast<int>(c.positions.size()));
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      const auto& item = *layout->items()[i];
      EXPECT_EQ(c.config.horizontal ? item.x() : item.y(), c.positions[i]) << "item " << i;
    }
    EXPECT_EQ(c.config.horizontal ? layout->width() : layout->height(), c.recordedSize);
  }
}

TEST(ListLayout, CrossAxisTakesTheLeadingMarginOrTheCentre) {
  auto stack = ListLayout::create(with(list(0), 100, 0, {0.0, 0.0, 0.0, 7.0}));
  stack->add(box(40, 10));
  stack->doSize();
  stack->doWrap();
  // Across the axis the left margin alone sets the place when centring is off.
  EXPECT_EQ(stack->items()[0]->x(), 7);
  EXPECT_EQ(stack->height(), 10) << "a stack without a height records its run";

  auto row = ListLayout::create(with(list(0, true, false, true), 0, 50));
  row->add(box(10, 20));
  row->doSize();
  row->doWrap();
  // With centring on, the 20-high item sits at (50 - 20) / 2 = 15.
  EXPECT_EQ(row->items()[0]->y(), 15);
  EXPECT_EQ(row->width(), 10);
}

TEST(Layout, AddRespectsDuplicatesAndTheCapAndMovesBetweenLayouts) {
  ListLayout::Config capped;
  capped.maxLength = 2;
  auto first = ListLayout::create(capped);
  auto a = box(10, 10), b = box(10, 10), c = box(10, 10);
  first->add(a);
  first->add(a);
  first->add(b);
  first->add(c);
  // The second add of a is ignored as a duplicate and c is refused by the cap, which leaves a and
  // b.
  EXPECT_EQ(first->length(), 2);
  EXPECT_EQ(a->parent(), first);

  auto second = ListLayout::create({});
  second->addFirst(b);
  EXPECT_EQ(first->length(), 1) << "a component belongs to one layout at a time";
  EXPECT_EQ(b->parent(), second);

  // Emptying the layout first releases b. Destroying it while b was still an item would destroy b
  // too.
  second->removeAll();
  second->destroy();
  EXPECT_FALSE(b->destroyed());
  EXPECT_EQ(b->parent(), nullptr);

  first->remove(a);
  EXPECT_EQ(first->length(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

// Items handed over in the configuration belong to the layout just like added ones, so they are
// destroyed with it and the list ends up empty.
TEST(Layout, DestroyDestroysItemsAndTheFilter) {
  auto a = box(10, 10);
  ListLayout::Config config;
  config.items = {a};
  auto layout = ListLayout::create(config);
  layout->destroy();
  EXPECT_TRUE(a->destroyed());
  EXPECT_EQ(layout->length(), 0);
}

// Counts the updates that reach it from below.
class UpdateCounter : public Component {
 public:
  // Configuration runs after construction, when a shared_ptr already owns the counter and virtual
  // calls reach its own overrides.
  static std::shared_ptr<UpdateCounter> create() {
    std::shared_ptr<UpdateCounter> counter(new UpdateCounter);
    counter->configure({});
    return counter;
  }
  void update(ComponentEvent* event) override {
    ++updates;
    // Passing the event on keeps the normal handling, so the counter only observes.
    Component::update(event);
  }
  int updates = 0;
};

TEST(Layout, AnItemsContentNoticeClimbsThroughTheLayout) {
  auto outer = UpdateCounter::create();
  auto layout = ListLayout::create({});
  outer->setItem(layout);
  auto item = box(10, 10);
  layout->add(item);
  ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  item->dispatchEvent(notice);
  // Exactly one: neither setItem nor the add to this unrendered layout counted as an update.
  EXPECT_EQ(outer->updates, 1);
  layout->remove(item);
  item->dispatchEvent(notice);
  EXPECT_EQ(outer->updates, 1) << "a removed item is no longer heard";
}

TEST(Layout, ARenderedLayoutLaysOutAgainOnEveryAddAndAnnouncesIt) {
  auto screen = Sprite::create();
  auto first = ListLayout::create(list(5));
  auto second = ListLayout::create(list(5));
  auto a = box(10, 20), b = box(10, 30);
  first->setList({a, b});
  first->doLayoutTo(screen);
  second->doLayoutTo(screen);
  EXPECT_EQ(first->layoutLayer()->parent(), screen);
  int firstNotices = 0, secondNotices = 0;
  // The listeners are attached after both first renderings, so the counts start from zero for the
  // changes below.
  auto w1 = first->on(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE, [&](ComponentEvent&) { ++firstNotices; });
  auto w2 =
      second->on(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE, [&](ComponentEvent&) { ++secondNotices; });

  first->add(a);
  EXPECT_EQ(first->length(), 2);
  EXPECT_EQ(firstNotices, 1) << "a duplicate still relays the layout out";

  // One call causes two layouts: the first loses a and closes up, moving b from 20 + 5 = 25 to 0,
  // and the second takes a in and renders it on its own layer.
  second->add(a);
  EXPECT_EQ(first->length(), 1);
  EXPECT_EQ(b->y(), 0) << "the first layout closed the gap";
  EXPECT_EQ(firstNotices, 2);
  EXPECT_EQ(secondNotices, 1);
  EXPECT_EQ(a->parent(), second);
  EXPECT_EQ(a->layer(), second->layoutLayer());
  EXPECT_TRUE(a->rendered());

  // Cleaning takes the layer off the screen and ends the automatic layout, so the next add changes
  // the list without a notice.
  first->clean();
  EXPECT_EQ(first->layoutLayer()->parent(), nullptr);
  EXPECT_TRUE(b->renderDirty()) << "after a clean every item counts as dirty";
  first->add(box(5, 5));
  EXPECT_EQ(firstNotices, 2) << "a cleaned layout only changes its list";
}

}  // namespace
}  // namespace qv
