/*
 * Checks how a row of table objects places, admits and gives up its items. Tests build the row
 * with zone(), fill it with item() objects and read it back by index or through names(). In a
 * forward row an item stands at the row's position plus its index times the margins, so expected
 * numbers can be worked out by hand. The limit, the override index and the held alignment are
 * state inside the row, so the order of calls within a test matters.
 */
#include "threeD/layout/ListLayout3D.h"

#include <gtest/gtest.h>

#include "threeD/TableTest.h"
#include "threeD/objects/AnimatedObject.h"

namespace qv {
namespace {

class ListLayout3DTest : public test::TableTest {
 protected:
  std::shared_ptr<AnimatedObject> item(std::string name) {
    auto object = AnimatedObject::create(
        {{{.name = std::move(name)}}, [this](const std::shared_ptr<AnimatedObject>&) { ++moves; }},
        MultiMaterialCube::create());
    return object;
  }
  std::vector<std::string> names(const Layout3D& layout) {
    std::vector<std::string> out;
    for (const auto& i : layout.items()) out.push_back(i->name());
    return out;
  }
  // Puts the row on the layer at once. A row that has no layer yet holds back the items of its
  // configuration, as ItemsGivenBeforeALayerArriveWithItInOrder shows.
  std::shared_ptr<ListLayout3D> zone(ListLayout3D::Config config = {}) {
    auto layout = ListLayout3D::create(config);
    layer().add(layout);
    return layout;
  }
  int moves = 0;
};

// A row at a position with its margins.
ListLayout3D::Config row(glm::vec3 at, glm::ivec3 margins, bool reverse = false) {
  ListLayout3D::Config config{
      .marginX = margins.x, .marginY = margins.y, .marginZ = margins.z, .reverse = reverse};
  config.x = at.x;
  config.y = at.y;
  config.z = at.z;
  return config;
}

TEST_F(ListLayout3DTest, AHandLaysItsCardsInARow) {
  auto hand = zone(row({-1780, 505, -3700}, {675, 2, 0}));
  for (const char* name : {"a", "b", "c"}) hand->add(item(name));
  // Index 2 is two margins along: x = -1780 + 2 * 675 = -430 and y = 505 + 2 * 2 = 509, while a z
  // margin of 0 leaves z alone.
  auto third = hand->getByIndex(2);
  EXPECT_EQ(third->x(), -430);
  EXPECT_EQ(third->y(), 509);
  EXPECT_EQ(third->z(), -3700);
  EXPECT_EQ(third->parent(), hand);
  EXPECT_EQ(third->layer(), layerPtr());
  EXPECT_EQ(third->abstractObject3d()->parent(), hand->object3d());
}

TEST_F(ListLayout3DTest, GhostSlotsTakeTheNextCardsInPlaceOfTheirPlaceholders) {
  auto play = zone({{.maxLength = 3}});
  auto a = item("A"), g1 = item("g1"), g2 = item("g2"), b = item("B");
  for (const auto& i : {a, g1, g2}) play->add(i);
  // The row is full at three, so the plain add below succeeds only because it takes slot 1 from
  // g1. The index then steps on to 2, ready to replace g2.
  play->setOverrideIndex(1);
  EXPECT_TRUE(play->add(b));
  EXPECT_EQ(names(*play), (std::vector<std::string>{"A", "B", "g2"}));
  EXPECT_EQ(play->overrideIndex(), 2);
  EXPECT_EQ(g1->parent(), nullptr);
  EXPECT_FALSE(g1->destroyed());
  // Removing an item before the override index shifts the index down with the items, so it still
  // points at g2.
  play->remove(a);
  EXPECT_EQ(names(*play), (std::vector<std::string>{"B", "g2"}));
  EXPECT_EQ(play->overrideIndex(), 1);
}

TEST_F(ListLayout3DTest, TheLimitRefusesOrdinaryAddsButNotForcedOnes) {
  struct Case {
    int maxLength, held;
    bool force, accepted;
  };
  // A limit of 0 admits nothing unforced, while -1 means no limit. Force passes a full row in both
  // forms.
  const Case cases[] = {{2, 2, false, false}, {2, 2, true, true},   {0, 0, false, false},
                        {0, 0, true, true},   {-1, 5, false, true}, {3, 2, false, true}};
  for (const auto& c : cases) {
    auto layout = zone({{.maxLength = c.maxLength}});
    for (int i = 0; i < c.held; ++i) layout->add(item("held"), true);
    auto extra = item("extra");
    EXPECT_EQ(layout->add(extra, c.force), c.accepted) << c.maxLength << " " << c.held << " " << c.force;
    EXPECT_EQ(layout->length(), c.held + (c.accepted ? 1 : 0));
    // With limit 0 and no force the row is still empty here, so this also covers what getByIndex
    // gives for an empty row.
    EXPECT_FALSE(layout->add(layout->getByIndex(0)));  // already held
  }
}

TEST_F(ListLayout3DTest, ApplyMaxLengthReturnsTheItemsBeyondItAndThenRefuses) {
  auto layout = zone();
  for (const char* name : {"1", "2", "3", "4", "5"}) layout->add(item(name));
  // Only names the surplus: "4" and "5" come back but stay in the row until the caller removes
  // them.
  auto beyond = layout->applyMaxLength(3);
  ASSERT_EQ(beyond.size(), 2u);
  EXPECT_EQ(beyond[0]->name(), "4");
  EXPECT_EQ(layout->length(), 5);
  EXPECT_FALSE(layout->add(item("6")));
  layout->remove(beyond[0]);
  layout->remove(beyond[1]);
  // Without this third removal the row would hold three items, exactly the limit, and would refuse
  // "7".
  layout->remove(layout->getByIndex(0));
  EXPECT_TRUE(layout->add(item("7")));
}

TEST_F(ListLayout3DTest, HoldingAlignmentBatchesMovesAndANewMarginRealignsAtOnce) {
  auto layout = zone({.marginX = 100});
  layout->holdAlign();
  for (const char* name : {"a", "b", "c"}) layout->add(item(name));
  // The target itself waits for align(), not just the node: x is still 0 where 2 * 100 is due.
  EXPECT_EQ(layout->getByIndex(2)->x(), 0);
  layout->align();
  EXPECT_FALSE(layout->alignHeld());
  EXPECT_EQ(layout->getByIndex(2)->x(), 200);

  layout->holdAlign();
  layout->setMarginX(100.7);  // the same whole margin: nothing
  EXPECT_TRUE(layout->alignHeld());
  // A real change of margin ends the hold and places the items without a call to align(): 2 * 300
  // = 600.
  layout->setMarginX(300);
  EXPECT_FALSE(layout->alignHeld());
  EXPECT_EQ(layout->getByIndex(2)->x(), 600);
}

TEST_F(ListLayout3DTest, NamesFindAndRemoveItems) {
  auto layout = zone();
  for (const char* name : {"x", "dup", "dup", "y"}) layout->add(item(name));
  EXPECT_EQ(layout->getByName("y"), layout->getByIndex(3));
  EXPECT_EQ(layout->getByName("none"), nullptr);
  EXPECT_EQ(layout->getByIndex(9), nullptr);
  EXPECT_EQ(layout->removeByIndex(9), nullptr);
  // One call takes out both items of that name.
  layout->removeByName("dup");
  EXPECT_EQ(names(*layout), (std::vector<std::string>{"x", "y"}));
  auto kept = layout->getByIndex(0);
  // clear() lets the items go alive, so one can be added again, whereas removeAll() destroys them.
  layout->clear();
  EXPECT_FALSE(kept->destroyed());
  layout->add(kept);
  layout->removeAll();
  EXPECT_TRUE(kept->destroyed());
}

TEST_F(ListLayout3DTest, ItemsGivenBeforeALayerArriveWithItInOrder) {
  auto config = row({0, 0, 0}, {0, 0, 10});
  config.items = {item("p"), item("q")};
  auto layout = ListLayout3D::create(config);
  EXPECT_EQ(layout->length(), 0);
  layer().add(layout);
  EXPECT_EQ(names(*layout), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(layout->getByIndex(1)->z(), 10);
}

TEST_F(ListLayout3DTest, AReversedRowRunsBackwards) {
  auto layout = zone(row({100, 5, 0}, {10, 1, 0}, true));
  for (const char* name : {"a", "b", "c"}) layout->add(item(name));
  // The last item stands at the row's own x and earlier ones lie further along: 100 + (2 - i) *
  // 10. The y margin is instead subtracted by index: 5 - i.
  const double xs[] = {120, 110, 100}, ys[] = {5, 4, 3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layout->getByIndex(i)->x(), xs[i]) << i;
    EXPECT_EQ(layout->getByIndex(i)->y(), ys[i]) << i;
  }
}

}  // namespace
}  // namespace qv
