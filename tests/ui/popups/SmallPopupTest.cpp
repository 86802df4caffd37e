/*
 * Drives a bubble popup on an 800 × 480 stage with time and pointer moved by hand, and checks
 * where it stands, how its tail turns and when it closes. Each test makes its popup through the
 * fixture, with a plainly drawn skin, and reads positions back from the popup or from named skin
 * parts. Placement already holds after creation, while the pointer, target-loss and timer tests
 * call doLayout first to render the popup. Closing has two steps: closed() turns true at once, and
 * destruction and the last callbacks follow within 500 ms. The registry of popups is shared, so
 * the fixture resets it around each test.
 */
#include "ui/popups/SmallPopup.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "ui/base/ZOrder.h"
#include "ui/interaction/StagedUiTest.h"
#include "ui/popups/KeepClear.h"
#include "ui/popups/ProjectionTarget.h"

namespace qv {
namespace {

std::shared_ptr<Shape> box(double w, double h, std::uint32_t rgb = 0x2B2118) {
  auto shape = Shape::create();
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

// A layer holding a named bubble and an arrow clip of two frames, arrowLength long.
std::shared_ptr<Sprite> layerOf(const char* name, double w, double h, double arrowLength) {
  auto layer = Sprite::create();
  layer->setName(name);
  auto bubble = box(w, h);
  bubble->setName("bubble");
  layer->addChild(bubble);
  auto arrow = MovieClip::create(2);
  arrow->setName("arrow");
  arrow->addChild(box(arrowLength, 10));
  layer->addChild(arrow);
  return layer;
}

// The skin contract of a bubble popup, w × h, drawn plainly.
std::shared_ptr<MovieClip> plainSkin(double w, double h, double arrowLength = 20) {
  auto clip = MovieClip::create(1);
  // The border layer is 2 units taller and its arrow 2 longer than the fill's, and it goes in
  // first so it lies beneath. The differing sizes let a test tell which layer a value came from.
  clip->addChild(layerOf("borderSetup", w, h + 2, arrowLength + 2));
  clip->addChild(layerOf("arrowSetup", w, h, arrowLength));
  auto bubble = box(w, h, 0x3A2F24);
  bubble->setName("bubble");
  clip->addChild(bubble);
  auto close = Sprite::create();
  close->setName("closeTip");
  close->addChild(box(20, 20, 0xAA3322));
  close->setX(w - 24);
  clip->addChild(close);
  return clip;
}

// A target that is no display object: the popup takes its anchor from the point, and an empty
// point means there is no projection at the moment.
class StubProjection : public ProjectionTarget {
 public:
  std::optional<Point> getUICenterProjection() const override { return point; }
  bool onStage() const override { return shown; }
  std::optional<Point> point;
  bool shown = true;
};

class SmallPopupTest : public test::StagedUiTest {
 protected:
  SmallPopupTest() {
    SmallPopup::resetForTesting();
    stageAt(800, 480, 1);
  }
  ~SmallPopupTest() override { SmallPopup::resetForTesting(); }

  // A w × h target centred on the point, on the UI layer.
  std::shared_ptr<Shape> targetAt(double cx, double cy, double w = 20, double h = 20) {
    auto shape = box(w, h, 0x8A5A2B);
    shape->setPosition(cx - w / 2, cy - h / 2);
    uiLayer()->addChild(shape);
    return shape;
  }
  std::shared_ptr<SmallPopup> popup(SmallPopup::Config config, double w = 260, double h = 120) {
    // The sizes matter only when the config brings no skin of its own; with a given visual, w and
    // h are ignored.
    if (!config.visual) config.visual = plainSkin(w, h);
    return SmallPopup::create(config);
  }
  static std::shared_ptr<DisplayObject> part(const std::shared_ptr<SmallPopup>& p, const char* path) {
    return p->skinChild(path);
  }
  test::Trace trace;
};

TEST_F(SmallPopupTest, TheWorkedExamplePlacesClampsAndTurnsTheArrow) {
  auto target = targetAt(390, 100);
  // The anchor is left of 400 and above 240, so the bubble opens right and down at (460, 170). Its
  // right edge would be at 860, so x drops to 775 - 400 = 375.
  auto bubble = popup({.target = target}, 400, 150);
  EXPECT_EQ(bubble->arrowLength(), 20);
  EXPECT_DOUBLE_EQ(bubble->x(), 375);  // 460 first, clamped so its right edge is at 775
  EXPECT_DOUBLE_EQ(bubble->y(), 170);
  for (const char* path : {"arrowSetup.arrow", "borderSetup.arrow"}) {
    auto arrow = part(bubble, path);
    // The bubble's centre is (575, 245), so the target lies 185 left and 145 up, an angle of
    // -141.9°. The tail starts on that line, 59 left and 46 up from the local centre (200, 75),
    // which gives (141, 29).
    EXPECT_NEAR(arrow->rotation(), -141.9, 0.05) << path;
    EXPECT_DOUBLE_EQ(arrow->x(), 141) << path;
    EXPECT_DOUBLE_EQ(arrow->y(), 29) << path;
  }
  EXPECT_EQ(bubble->zOrder(), ZOrder::CLOSEUPS);
  EXPECT_TRUE(SmallPopup::hasPopup(target));
  bubble->doLayout();
  EXPECT_EQ(bubble->visual()->parentObject(), uiLayer().get());
}

struct PlacementCase {
  const char* name;
  Point anchor;
  double w, h;
  Point expected;
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class SmallPopupPlacement : public SmallPopupTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SmallPopupPlacement, OpensDiagonallyTowardTheMiddleWithinTheMargins) {
  const PlacementCase& c = GetParam();
  auto bubble = popup({.target = targetAt(c.anchor.x, c.anchor.y)}, c.w, c.h);
  EXPECT_DOUBLE_EQ(bubble->x(), c.expected.x);
  EXPECT_DOUBLE_EQ(bubble->y(), c.expected.y);
}

// On each axis the near edge stands 70 units from the anchor, toward the middle: for (600, 400) x
// is 600 - 70 - 260 = 270 and y is 400 - 70 - 120 = 210. The right and bottom margins of 25 win
// when the bubble is too large: 500 high gives 455 - 500 = -45, though the top leaves the stage.
// The names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, SmallPopupPlacement,
    ::testing::Values(
        PlacementCase{"LowerRightOpensUpLeft", {600, 400}, 260, 120, {270, 210}},
        PlacementCase{"UpperLeftOpensDownRight", {100, 100}, 260, 120, {170, 170}},
        PlacementCase{"UpperRight", {700, 50}, 260, 120, {370, 120}},
        PlacementCase{"NearTheTopLeftCorner", {-40, -40}, 260, 120, {30, 30}},
        PlacementCase{"TallerThanTheRoomEndsAtTheBottomMargin", {100, 100}, 260, 500, {170, -45}},
        PlacementCase{"WiderThanTheRoomEndsAtTheRightMargin", {100, 100}, 900, 120, {-125, 170}}),
    [](const auto& info) { return std::string(info.param.name); });

// A window's controls: the bubble covers none of them and its target, and its tail, shortened to
// the near target, starts inside the bubble.
TEST_F(SmallPopupTest, KeptClearOfEveryControlTheBubbleStandsBesideThemWithAShortTail) {
  auto target = targetAt(300, 200, 200, 20);
  // The packets span y 300 to 420. Opened the usual way, the bubble would stand at (370, 270) and
  // reach down to 390, across them.
  auto packets = targetAt(400, 360, 700, 120);
  auto hidden = targetAt(550, 225, 300, 150);  // a hidden control is no obstacle
  // The hidden control covers x 400 to 700 and y 150 to 300, just where the bubble is expected, so
  // counting it would move the bubble elsewhere.
  hidden->setVisible(false);
  SmallPopup::Config config{.target = target, .keepAllClear = {{target, packets, hidden}}};
  config.visual = plainSkin(260, 120, 300);  // a tail longer than the way to the target
  auto bubble = popup(config);
  const Rect placed{bubble->x(), bubble->y(), bubble->width(), bubble->height()};
  EXPECT_FALSE(placed.intersects(target->getBounds(*uiLayer())));
  EXPECT_FALSE(placed.intersects(packets->getBounds(*uiLayer())));
  // Right of the target, above the packets: the nearest such place to where it would open.
  EXPECT_DOUBLE_EQ(placed.x, 400 + KeepClear::kGap);
  EXPECT_DOUBLE_EQ(placed.bottom(), 300 - KeepClear::kGap);
  for (const char* path : {"arrowSetup.arrow", "borderSetup.arrow"}) {
    auto arrow = part(bubble, path);
    EXPECT_LT(arrow->scaleX(), 1) << path;
    EXPECT_TRUE((Rect{0, 0, 260, 120}).contains(arrow->x(), arrow->y())) << path;
  }
}

// A bar's tip over a page it knows nothing of: the bubble and its tail keep off the page's buttons,
// while a hidden button and a pressable backdrop as large as the stage are no obstacle.
TEST_F(SmallPopupTest, KeptClearOfTheStagesButtonsTheBubbleLeavesEveryShownButtonFree) {
  auto button = [&](double x, double y, double w, double h) {
    auto sprite = Sprite::create();
    sprite->addChild(box(w, h));
    sprite->setPosition(x, y);
    sprite->setButtonMode(true);
    uiLayer()->addChild(sprite);
    return sprite;
  };
  auto backdrop = button(0, 0, 800, 480);
  auto web = button(200, 300, 140, 40);  // where the bubble would open, right above its target
  auto hidden = button(150, 150, 100, 40);
  hidden->setVisible(false);
  auto target = targetAt(100, 440);
  // Opened without the option, the bubble spans (170, 250) to (430, 370) and covers the web button
  // at (200, 300). This proves that the second popup has something to avoid.
  auto plain = popup({.target = target});
  EXPECT_TRUE((Rect{plain->x(), plain->y(), 260, 120}).intersects(web->getBounds(*uiLayer())));
  plain->close();

  auto bubble = popup({.target = target, .keepClearOfButtons = true});
  const Rect placed{bubble->x(), bubble->y(), bubble->width(), bubble->height()};
  EXPECT_FALSE(placed.intersects(web->getBounds(*uiLayer())));
  EXPECT_FALSE(KeepClear::crosses({placed.x + 130, placed.y + 60}, {100, 440}, web->getBounds(*uiLayer())))
      << "the tail runs past the button, not across it";
  EXPECT_TRUE((Rect{25, 25, 750, 430}).contains(placed.x, placed.y));
}

TEST_F(SmallPopupTest, KeptClearOfTheStagesButtonsTheCloseMarkAndASkinsSimpleButtonAreToo) {
  const double w = 260, h = 120;
  auto target = targetAt(100, 440);
  auto open = [&](bool keepClear) {
    SmallPopup::Config config{.target = target, .keepClearOfButtons = keepClear};
    auto visual = plainSkin(w, h);
    // Half of the 20 unit mark sticks out past the corner, so the mark can touch a button which
    // the bubble itself misses.
    visual->getChildByName("closeTip")->setPosition(w - 10, -10);
    config.visual = visual;
    return popup(config);
  };
  auto plain = open(false);
  const Rect first{plain->x(), plain->y(), w, h};
  plain->close();
  // Clear of the bubble, under the mark's outer half.
  auto backdrop = Sprite::create();
  backdrop->addChild(box(800, 480));
  backdrop->setButtonMode(true);
  uiLayer()->addChild(backdrop);
  // A skin's button, as the social links are.
  auto social = SimpleButton::create({.up = box(40, 40)});
  // The button spans x 432 to 472 and y 220 to 260: 2 units right of the bubble's usual place, yet
  // overlapping the mark, which would reach from (420, 240) to (440, 260).
  social->setPosition(first.right() + 2, first.y - 30);
  uiLayer()->addChild(social);

  auto bubble = open(true);
  const Rect mark = part(bubble, "closeTip")->getBounds(*uiLayer());
  EXPECT_FALSE(mark.intersects(social->getBounds(*uiLayer())))
      << "mark at " << mark.x << "," << mark.y << "; bubble at " << bubble->x() << "," << bubble->y();
}

TEST_F(SmallPopupTest, APinIsAnchoredAtItsOrigin) {
  auto pin = targetAt(110, 110);  // origin (100, 100)
  // The anchor is (100, 100), so x and y are 100 + 70 = 170; the centre of the shape would give
  // 180.
  auto bubble = popup({.target = pin, .targetIsPin = true});
  EXPECT_DOUBLE_EQ(bubble->x(), 170);
  EXPECT_DOUBLE_EQ(bubble->y(), 170);
}

TEST_F(SmallPopupTest, WithoutATargetItIsCentredWithoutItsTail) {
  auto bubble = popup({});
  EXPECT_DOUBLE_EQ(bubble->x(), 270);
  EXPECT_DOUBLE_EQ(bubble->y(), 180);
  EXPECT_FALSE(part(bubble, "arrowSetup")->visible());
  EXPECT_FALSE(part(bubble, "borderSetup.arrow")->visible());
}

TEST_F(SmallPopupTest, HeightResizesTheBubbleParts) {
  auto bubble = popup({});
  bubble->setHeight(200);
  EXPECT_DOUBLE_EQ(bubble->height(), 200);
  EXPECT_DOUBLE_EQ(part(bubble, "bubble")->height(), 200);
  EXPECT_DOUBLE_EQ(part(bubble, "arrowSetup.bubble")->height(), 200);
  EXPECT_DOUBLE_EQ(part(bubble, "borderSetup.bubble")->height(), 202);
  // The scale of the whole clip stays 1, so the parts are resized one by one; stretching the clip
  // would distort its close mark and tail too.
  EXPECT_DOUBLE_EQ(bubble->visual()->scaleY(), 1);
}

TEST_F(SmallPopupTest, ANewerPopupOfTheGroupClosesTheOlder) {
  auto first = popup({.target = targetAt(100, 100), .siblingName = "heroInfo"});
  first->doLayout();
  auto other = popup({.target = targetAt(600, 100), .siblingName = "marketService"});
  auto second = popup({.target = targetAt(300, 300), .siblingName = "heroInfo", .closeSiblings = true});
  EXPECT_TRUE(first->closed());
  EXPECT_FALSE(other->closed());
  EXPECT_EQ(SmallPopup::siblings("heroInfo"), (std::vector<std::shared_ptr<SmallPopup>>{second}));
  advanceMs(500);
  EXPECT_TRUE(first->destroyed());
  // Without closeSiblings the group only grows.
  auto third = popup({.target = targetAt(500, 300), .siblingName = "heroInfo"});
  EXPECT_EQ(SmallPopup::siblings("heroInfo").size(), 2u);
}

TEST_F(SmallPopupTest, APressOutsideClosesAndAPressInsideDoesNot) {
  SmallPopup::Config config{.target = targetAt(100, 100), .closeOnClickOutside = true};
  config.callbacks = {{"onStartClose", {trace.mark("closing")}}};
  auto bubble = popup(config);
  bubble->doLayout();
  press(200, 200);  // on the bubble at (170, 170)
  release(200, 200);
  EXPECT_TRUE(trace.events.empty());
  press(700, 50);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"closing"}));
}

TEST_F(SmallPopupTest, LosingTheTargetClosesOnlyWhenAsked) {
  auto kept = targetAt(100, 100);
  auto lost = targetAt(600, 400);
  auto stays = popup({.target = kept});
  auto goes = popup({.target = lost, .closeOnLostTarget = true});
  stays->doLayout();
  goes->doLayout();
  uiLayer()->removeChild(lost);
  uiLayer()->removeChild(kept);
  EXPECT_TRUE(goes->closed());
  EXPECT_FALSE(stays->closed());
}

TEST_F(SmallPopupTest, ALaterPlacementOffTheStageCloses) {
  auto pin = targetAt(100, 100);
  auto bubble = popup({.target = pin});
  bubble->doLayout();
  pin->setX(-300);  // the map was panned
  // Placing again after the render closes the popup when its anchor is off the stage; before the
  // first render the popup is placed and clamped instead, as the next test shows.
  bubble->lockTarget();
  EXPECT_TRUE(bubble->closed());
}

TEST_F(SmallPopupTest, AnOffStageAnchorBeforeTheFirstRenderIsPlacedAnyway) {
  auto bubble = popup({.target = targetAt(-100, 100)});
  EXPECT_FALSE(bubble->closed());
  EXPECT_DOUBLE_EQ(bubble->x(), 25);
}

TEST_F(SmallPopupTest, AProjectedTargetIsPlacedThroughItsProjection) {
  auto table = std::make_shared<StubProjection>();
  table->point = Point{390, 100};
  auto bubble = popup({.target = table, .closeOnLostTarget = true}, 400, 150);
  // Same numbers as the worked example with a shape at (390, 100), so a projection point and a
  // shape's centre are handled alike.
  EXPECT_DOUBLE_EQ(bubble->x(), 375);
  EXPECT_DOUBLE_EQ(bubble->y(), 170);
  EXPECT_NEAR(part(bubble, "arrowSetup.arrow")->rotation(), -141.9, 0.05);
  EXPECT_TRUE(SmallPopup::hasPopup(table));
  bubble->doLayout();
  Event gone(DisplayEvents::kRemovedFromStage, false);
  table->dispatchEvent(gone);
  EXPECT_TRUE(bubble->closed());
  advanceMs(500);
  EXPECT_FALSE(SmallPopup::hasPopup(table));
}

TEST_F(SmallPopupTest, AProjectedTargetWithoutProjectionIsCentredUntilItHasOne) {
  auto table = std::make_shared<StubProjection>();
  auto bubble = popup({.target = table});
  EXPECT_DOUBLE_EQ(bubble->x(), 270);
  EXPECT_FALSE(part(bubble, "arrowSetup")->visible());
  table->point = Point{600, 400};
  bubble->lockTarget();
  // x is 270 both when centred and when placed by (600, 400), as 600 - 70 - 260 is also 270; the
  // move shows in y, from 180 to 210.
  EXPECT_DOUBLE_EQ(bubble->x(), 270);
  EXPECT_DOUBLE_EQ(bubble->y(), 210);
  table->point.reset();
  // An x that neither placement above gives, so a new placing by lockTarget would show.
  bubble->setX(10);
  bubble->lockTarget();  // an object that loses its projection leaves the popup where it is
  EXPECT_DOUBLE_EQ(bubble->x(), 10);
}

TEST_F(SmallPopupTest, OpenDelayShowsAfterTheRenderAndCloseIntervalClosesAfterConstruction) {
  // Two clocks run here. The close timer counts whole seconds from construction, so 5.9 closes at
  // 5000 ms. The opening delay is not cut and starts at the render, so a layout at 1000 ms shows
  // the popup at 2500 ms.
  SmallPopup::Config config{.target = targetAt(100, 100), .closeInterval = 5.9, .openDelay = 1.5};
  config.callbacks = {{"onOpen", {trace.mark("open")}}, {"onClose", {trace.mark("closed")}}};
  auto bubble = popup(config);
  advanceMs(1000);
  bubble->doLayout();
  EXPECT_FALSE(bubble->visual()->visible());
  advanceMs(1490);
  EXPECT_FALSE(bubble->visual()->visible());
  advanceMs(20);
  EXPECT_TRUE(bubble->visual()->visible());
  advanceMs(500);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"open"}));
  // The clock stands at 3010 ms, so this leads to 4990, just before the close at 5000.
  advanceMs(5000 - 3010 - 10);
  EXPECT_FALSE(bubble->closed());
  advanceMs(20);
  EXPECT_TRUE(bubble->closed());
  advanceMs(500);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"open", "closed"}));
}

TEST_F(SmallPopupTest, AnIntervalUnderASecondSetsNoTimerAndAClosedPopupNeverOpens) {
  // 0.9 is cut to 0 whole seconds, which sets no close timer rather than closing at once.
  SmallPopup::Config config{.target = targetAt(100, 100), .closeInterval = 0.9, .openDelay = 1};
  config.callbacks = {{"onOpen", {trace.mark("open")}}};
  auto bubble = popup(config);
  bubble->doLayout();
  advanceMs(400);
  // Closed at 400 ms, within the 1000 ms delay, so the pending opening has to be dropped and
  // onOpen stays silent.
  bubble->close();
  advanceMs(3000);
  EXPECT_TRUE(bubble->destroyed());
  EXPECT_TRUE(trace.events.empty());
  auto lasting = popup({.target = targetAt(100, 100), .closeInterval = 0.9});
  lasting->doLayout();
  advanceMs(3000);
  EXPECT_FALSE(lasting->closed());
}

TEST_F(SmallPopupTest, TheCloseButtonReportsItselfThenHowTheTipWasClosed) {
  context().setClickSound([this] { trace.events.push_back("sound"); });
  for (bool closable : {true, false}) {
    trace.events.clear();
    Params params;
    params.set("code", "welcome");
    auto tipReport = [this](std::string what) {
      return Callback([this, what](const Args& args) {
        // Reports the "code" of the Params handed to the callback, or "none" when there is no
        // argument, so the trace shows whether config.params came through.
        auto given = args.empty() ? nullptr : args[0].object<Params>();
        trace.events.push_back(what + ":" + (given ? given->getString("code") : "none"));
      });
    };
    SmallPopup::Config config{.closable = closable, .target = targetAt(100, 100)};
    config.callbacks = {{"closeButtonClick", {trace.mark("button")}},
                        {"closeTip", {tipReport("closeTip")}},
                        {"hideTip", {tipReport("hideTip")}}};
    config.params = params;
    auto bubble = popup(config);
    bubble->doLayout();
    MouseEvent click(MouseEvent::kClick, true);
    part(bubble, "closeTip")->dispatchEvent(click);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"sound", "button"}));
    advanceMs(500);
    // closable picks the report: closeTip when true, hideTip when false. It comes after the
    // closing, so it is the last event.
    EXPECT_EQ(trace.events.back(), closable ? "closeTip:welcome" : "hideTip:welcome");
    EXPECT_TRUE(bubble->destroyed());
  }
}

TEST_F(SmallPopupTest, OtherClosesFireNeitherTipReport) {
  SmallPopup::Config config{.target = targetAt(100, 100)};
  config.callbacks = {{"closeTip", {trace.mark("closeTip")}}, {"hideTip", {trace.mark("hideTip")}}};
  auto bubble = popup(config);
  bubble->doLayout();
  bubble->close();
  advanceMs(500);
  EXPECT_TRUE(bubble->destroyed());
  EXPECT_TRUE(trace.events.empty());
}

}  // namespace
}  // namespace qv
