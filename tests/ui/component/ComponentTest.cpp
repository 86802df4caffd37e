/*
 * Checks the base component's box model, layout passes, notices, effects and teardown without a
 * stage. Probe writes down the passes it enters before running the real ones, so the tests can
 * compare their exact order. Most trees are built from configurations, with a child handed to its
 * parent as the item, and sizes are then read back directly. The last tests cover the size and
 * percentage parsing.
 */
#include "ui/component/Component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "ui/component/Percent.h"

namespace qv {
namespace {

// Records the passes it goes through.
class Probe : public Component {
 public:
  static std::shared_ptr<Probe> create() { return create(Config{}); }
  static std::shared_ptr<Probe> create(const Config& config) {
    std::shared_ptr<Probe> probe(new Probe);
    // Configuring waits until a shared_ptr owns the probe, so an item in the configuration is
    // linked to a parent that is already shared.
    probe->configure(config);
    return probe;
  }
  // The overrides log before calling the base, so the entries stand in the order in which the
  // passes begin.
  void doSize() override {
    log.push_back("size");
    Component::doSize();
  }
  void doWrap() override {
    log.push_back("wrap");
    Component::doWrap();
  }
  void render() override {
    log.push_back("render");
    Component::render();
  }
  void clean() override {
    log.push_back("clean");
    Component::clean();
  }
  void afterResize() override {
    log.push_back("afterResize");
    Component::afterResize();
  }
  // Updates are counted apart from the log, which keeps the comparisons of layout passes free of
  // notices from children.
  void update(ComponentEvent* event) override {
    ++updates;
    Component::update(event);
  }
  std::vector<std::string> log;
  int updates = 0;
};

class CountingEffect : public ComponentEffect {
 public:
  void setTarget(const std::shared_ptr<Component>& target) override { this->target = target; }
  void start() override { ++starts; }
  void stop() override { ++stops; }
  void destroy() override { ++destroys; }
  // The component owns its effects, so the way back is weak; two strong pointers would keep both
  // alive forever.
  std::weak_ptr<Component> target;
  int starts = 0, stops = 0, destroys = 0;
};

TEST(InsetsSpec, Forms) {
  struct Case {
    InsetsSpec given;
    std::optional<Insets> expected;
  };
  // The order is top, right, bottom, left. One number serves the four sides and two are repeated,
  // but three leave the left side at 0. Values after the fourth are dropped, NaN becomes 0, and an
  // empty list is no value at all.
  const std::vector<Case> cases = {
      {5, Insets{5, 5, 5, 5}},
      {{7}, Insets{7, 7, 7, 7}},
      {{4, 8}, Insets{4, 8, 4, 8}},
      {{1, 2, 3}, Insets{1, 2, 3, 0}},
      {{1, 2, 3, 4}, Insets{1, 2, 3, 4}},
      {{1, 2, 3, 4, 9, 9}, Insets{1, 2, 3, 4}},
      {{1, 2, 3, NAN}, Insets{1, 2, 3, 0}},
      {InsetsSpec(std::vector<double>{}), std::nullopt},
      {InsetsSpec(), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.given.resolve(), c.expected);
}

TEST(Component, MarginAndPaddingFromConfiguration) {
  // A single side is applied over the general margin, so {10} with marginLeft 3 gives 10, 10, 10,
  // 3.
  auto a = Component::create({.margin = {10}, .padding = 5, .marginLeft = 3});
  EXPECT_EQ(a->margin(), (Insets{10, 10, 10, 3}));
  EXPECT_EQ(a->padding(), (Insets{5, 5, 5, 5}));

  auto b = Component::create({.margin = {1, 2}, .marginTop = 9});
  EXPECT_EQ(b->margin(), (Insets{9, 2, 1, 2}));
  // An empty list leaves the current value.
  b->setMargin(InsetsSpec(std::vector<double>{}));
  EXPECT_EQ(b->margin(), (Insets{9, 2, 1, 2}));
  // A plain 0 is a value and clears the padding, unlike the empty list above, which changes
  // nothing.
  b->setPadding(0);
  EXPECT_EQ(b->padding(), (Insets{}));
}

TEST(Component, UnsetSizesFillTheParentsInnerBoxThroughAnyDepth) {
  auto grandchild = Component::create();
  auto child = Component::create({.padding = {0, 3, 0, 4}, .item = grandchild});
  auto root = Component::create({.width = 300, .height = 200, .padding = {6, 10, 2, 20}, .item = child});

  // The width is 300 - 10 - 20 = 270 and the height 200 - 6 - 2 = 192. The grandchild then loses
  // the child's own side padding of 3 and 4, which leaves 263.
  EXPECT_EQ(child->width(), 270);
  EXPECT_EQ(child->height(), 192);
  EXPECT_EQ(root->itemX(), 20);
  EXPECT_EQ(root->itemY(), 6);
  EXPECT_EQ(grandchild->width(), 270 - 7);
  EXPECT_EQ(grandchild->height(), 192);

  // A configured width of 0 is none; without a parent the size is 0.
  auto orphan = Component::create({.width = 0});
  EXPECT_EQ(orphan->width(), 0);
  // The grandchild follows at once, 100 - 7 = 93, with no layout pass in between.
  child->setWidth(100);
  EXPECT_EQ(grandchild->width(), 93);
}

TEST(Component, BoxModelTable) {
  struct Case {
    const char* what;
    Component::Config parent;
    Component::Config child;
    double width, height, itemX, itemY;
  };
  // With a padding of {4, 8} the inner box is 300 - 16 = 284 by 100 - 8 = 92, and the item starts
  // at 8, 4. With {1, 2, 3} the left side is 0, so the width is 298.
  const std::vector<Case> cases = {
      {"unset fills the inner box",
       {.width = 300, .height = 100, .padding = {0, 10, 0, 20}},
       {},
       270,
       100,
       20,
       0},
      {"own size wins",
       {.width = 300, .height = 100, .padding = 5},
       {.width = 50, .height = 10},
       50,
       10,
       5,
       5},
      {"a zero size is none", {.width = 300, .height = 100, .padding = {4, 8}}, {.width = 0}, 284, 92, 8, 4},
      {"one side set", {.width = 300, .height = 100, .padding = {1, 2, 3}}, {.height = 40}, 298, 40, 0, 1},
  };
  for (const auto& c : cases) {
    auto child = Component::create(c.child);
    // The table is const, so the parent's configuration is copied before the child is put into it.
    Component::Config parent = c.parent;
    parent.item = child;
    auto owner = Component::create(parent);
    EXPECT_EQ(child->width(), c.width) << c.what;
    EXPECT_EQ(child->height(), c.height) << c.what;
    EXPECT_EQ(owner->itemX(), c.itemX) << c.what;
    EXPECT_EQ(owner->itemY(), c.itemY) << c.what;
  }
}

TEST(Component, ARegionWinsOverAConfiguredSize) {
  auto clip = Shape::create();
  clip->graphics().beginFill(0);
  clip->graphics().drawRect(0, 0, 140, 60);
  clip->setPosition(12, 30);
  // Both the position and the size come from the region's clip; the configured 500 by 20 has no
  // effect.
  auto c = Component::create({.width = 500, .height = 20, .region = clip});
  EXPECT_EQ(c->region(), clip);
  EXPECT_EQ(c->x(), 12);
  EXPECT_EQ(c->y(), 30);
  EXPECT_EQ(c->width(), 140);
  EXPECT_EQ(c->height(), 60);
}

TEST(Component, RightAndBottomMoveTheOrigin) {
  auto c = Component::create({.x = 1, .y = 2, .width = 120, .height = 40});
  EXPECT_EQ(c->right(), 121);
  // The size stays and the origin moves: 500 - 120 = 380, and for the bottom edge 100 - 40 = 60.
  c->setRight(500);
  EXPECT_EQ(c->x(), 380);
  c->setBottom(100);
  EXPECT_EQ(c->y(), 60);
  EXPECT_EQ(c->innerWidth(), 120);
}

TEST(Component, DoResizeRestoresTheConfiguredSizeAndPosition) {
  auto child = Probe::create({.x = 5, .height = 30});
  auto c = Probe::create({.x = 10, .y = 20, .width = 200, .item = child});
  c->stretch(40, 50, 350, 90);
  child->setWidth(70);
  // Only the configured size comes back. The position becomes 0, 0 for parent and child, not the
  // configured one, and a height that was never configured is 0 again without a parent.
  c->doResize();
  EXPECT_EQ(c->width(), 200);
  EXPECT_EQ(c->height(), 0);
  EXPECT_EQ(c->x(), 0);
  EXPECT_EQ(c->y(), 0);
  EXPECT_EQ(child->x(), 0);
  EXPECT_EQ(child->width(), 200);  // unset again: fills the parent
  EXPECT_EQ(child->height(), 30);
  // A resize passes down to the child and stops short of rendering, so neither log has a render
  // entry.
  EXPECT_EQ(c->log, (std::vector<std::string>{"size", "wrap", "afterResize"}));
  EXPECT_EQ(child->log, (std::vector<std::string>{"size", "wrap", "afterResize"}));
  EXPECT_FALSE(c->rendered());
}

TEST(Component, DoLayoutTwiceCleansRendersAndNotifiesAgain) {
  auto c = Probe::create();
  int notices = 0;
  auto sub = c->on(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE, [&](ComponentEvent&) { ++notices; });
  c->doLayout();
  EXPECT_EQ(c->log, (std::vector<std::string>{"size", "wrap", "render"}));
  EXPECT_TRUE(c->rendered());
  EXPECT_FALSE(c->renderDirty());
  // The second layout finds a rendered component, so it cleans before it measures again; the first
  // had nothing to clean.
  c->doLayout();
  EXPECT_EQ(c->log, (std::vector<std::string>{"size", "wrap", "render", "clean", "size", "wrap", "render"}));
  EXPECT_EQ(notices, 2);
}

TEST(Component, ContentNoticesTravelUpAndDoNotKeepTheParentAlive) {
  auto leaf = Probe::create();
  auto middle = Probe::create({.item = leaf});
  auto root = Probe::create({.item = middle});
  leaf->doLayout();
  // One layout of the leaf reaches both ancestors, and each of them is told once.
  EXPECT_EQ(middle->updates, 1);
  EXPECT_EQ(root->updates, 1);

  std::weak_ptr<Probe> weakRoot = root;
  root.reset();
  EXPECT_TRUE(weakRoot.expired());  // a child's listener does not hold its parent
  // With the root gone, this variable was the last owner of the middle component, so the leaf is
  // now without a parent.
  middle.reset();
  leaf->doLayout();  // nobody left to tell
}

TEST(Component, SettingAnotherItemStopsListeningToTheOld) {
  auto first = Probe::create();
  auto second = Probe::create();
  auto parent = Probe::create({.item = first});
  parent->setItem(second);
  first->doLayout();
  EXPECT_EQ(parent->updates, 0);
  EXPECT_EQ(first->parent(), parent);  // the old child's parent is left
  second->doLayout();
  EXPECT_EQ(parent->updates, 1);
}

TEST(Component, ShowRendersOnlyANeverRenderedComponent) {
  auto c = Probe::create();
  c->hide();
  EXPECT_TRUE(c->hidden());
  c->show();
  EXPECT_FALSE(c->hidden());
  EXPECT_EQ(c->log, (std::vector<std::string>{"render"}));
  // Cleaning marks the component dirty but leaves it rendered. The show() that follows checks for
  // a first render, not for dirtiness, so it adds no render entry.
  c->clean();
  EXPECT_TRUE(c->cleaned());
  EXPECT_TRUE(c->rendered());
  EXPECT_TRUE(c->renderDirty());
  c->show();
  EXPECT_EQ(c->log, (std::vector<std::string>{"render", "clean"}));
}

TEST(Component, RenderDirtyReachesTheChild) {
  auto child = Probe::create();
  auto c = Probe::create({.item = child});
  c->render();
  EXPECT_FALSE(child->renderDirty());
  EXPECT_FALSE(child->rendered());  // the base does not render its child
  // Cleaning is passed on to the child although rendering was not, so a component can be cleaned
  // before its first render.
  c->clean();
  EXPECT_TRUE(child->renderDirty());
  EXPECT_TRUE(child->cleaned());
}

TEST(Component, EffectsByPosition) {
  auto plain = Component::create();
  EXPECT_EQ(plain->getEffect(), nullptr);
  plain->startEffect(3);

  auto effect = std::make_shared<CountingEffect>();
  auto c = Component::create({.effects = {effect}});
  EXPECT_EQ(effect->target.lock(), c);
  EXPECT_EQ(c->getEffect(0), effect);
  // Position 3 does not exist and is ignored. The call without a position means the first effect,
  // which is why one start is counted.
  c->startEffect(3);
  c->startEffect();
  c->stopEffect(0);
  EXPECT_EQ(effect->starts, 1);
  EXPECT_EQ(effect->stops, 1);
  c->destroy();
  EXPECT_EQ(effect->destroys, 1);
  EXPECT_EQ(c->getEffect(), nullptr);
}

TEST(Component, DestroyRunsOnceAndTakesTheChildAndCallbacks) {
  int fired = 0;
  auto child = Probe::create();
  auto c = Probe::create({.item = child, .callbacks = {{"ok", {Callback([&] { ++fired; })}}}});
  // Disposing includes destroying, and it takes the item and the callbacks along. Executing "ok"
  // afterwards finds nothing to run.
  c->dispose();
  EXPECT_TRUE(c->disposed());
  EXPECT_TRUE(c->destroyed());
  EXPECT_TRUE(child->destroyed());
  EXPECT_EQ(c->item(), nullptr);
  c->callbackManager().execute("ok");
  EXPECT_EQ(fired, 0);
  c->destroy();                                     // nothing the second time
  c->doLayout();                                    // a destroyed component is never laid out
  EXPECT_EQ(c->log, (std::vector<std::string>{}));  // it was never rendered, so dispose did not clean
}

TEST(SizeRule, NumbersFractionsAndPercentages) {
  struct Case {
    Size size;
    double available;
    double expected;
  };
  // A number below 1 is a share of the available size, so 0.25 of 400 is 100. From 1 upwards it is
  // a length: 1 means 1, and the whole takes "100%".
  const std::vector<Case> cases = {
      {1, 400, 1},        {0.25, 400, 100},    {"25%", 400, 100},
      {"100%", 400, 400}, {"12.5%", 800, 100}, {250, 400, 250},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.size.resolve(c.available), c.expected);
  EXPECT_TRUE(std::isnan(Size("1.2.5%").fraction()));
  // Zero and the empty string both count as not given, in line with a configured width of 0 being
  // none.
  EXPECT_FALSE(Size(0).given());
  EXPECT_FALSE(Size("").given());
}

TEST(Percent, StringToNumber) {
  EXPECT_EQ(Percent::stringToNumber("50%"), 0.5);
  EXPECT_EQ(Percent::stringToNumber("12.5%"), 0.125);
  // Two dots still pass as the form of a percentage but make no number, so the result is NaN and
  // not an empty optional.
  EXPECT_TRUE(std::isnan(*Percent::stringToNumber("1.2.5%")));
  // A missing sign, missing digits, a minus and a space at either end are refused outright.
  for (const char* refused : {"50", "%", "abc%", "-5%", " 5%", "5% "})
    EXPECT_EQ(Percent::stringToNumber(refused), std::nullopt) << refused;
  EXPECT_TRUE(std::isnan(Percent().value));
  EXPECT_EQ(Percent("20%").value, 0.2);
  // The constructor has no empty result to give, so a refused string ends up as NaN, the same as
  // no string.
  EXPECT_TRUE(std::isnan(Percent("wide").value));
}

}  // namespace
}  // namespace qv
