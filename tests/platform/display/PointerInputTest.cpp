/*
 * Feeds presses, moves, releases and wheel turns to a 400 by 300 stage and checks which object
 * they reach and which mouse events follow. The frontmost object under the point becomes the
 * target, and the event travels from the stage down to it and back up. Many tests register
 * listeners through the fixture and compare its log with the exact expected order. The stage
 * remembers the pointer's position and press between calls, so the order of moves, presses and
 * releases within a test matters.
 */
#include "platform/display/PointerInput.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// The alpha belongs to the fill, not to the sprite, so a value of 0 gives a box that is invisible
// but still has a drawn shape for hit tests.
SpritePtr box(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
  auto sprite = Sprite::create();
  sprite->setName(name);
  sprite->setPosition(x, y);
  sprite->graphics().beginFill(0x808080, alpha);
  sprite->graphics().drawRect(0, 0, w, h);
  return sprite;
}

class PointerInputTest : public test::VirtualLoopTest {
 protected:
  StagePtr stage = Stage::create({.width = 400, .height = 300});
  std::vector<std::string> log;
  // Keeps the listeners registered, since dropping a Subscription removes its listener. It is
  // declared last, so it is destroyed first, while the log and stage that the listeners use still
  // exist.
  std::vector<Subscription> subscriptions;

  std::string targetAt(double x, double y) {
    auto target = stage->pointer().findTarget({x, y});
    return target == stage ? "stage" : target->name();
  }

  // Records "type@currentTarget(phase)" for the listed types on the object.
  void record(const DisplayObjectPtr& object, std::initializer_list<EventType<MouseEvent>> types,
              bool capture = false) {
    // Logs the object the listener sits on, not the event's target, so a bubbling event leaves one
    // entry for each listener it passes.
    for (auto type : types)
      subscriptions.push_back(object->on(type,
                                         [this, object, capture](MouseEvent& e) {
                                           std::string where = object == stage ? "stage" : object->name();
                                           log.push_back(e.type() + "@" + where +
                                                         (capture ? "(capture)" : ""));
                                         },
                                         {.capture = capture}));
  }
};

TEST_F(PointerInputTest, HitTestingRules) {
  // Lies behind the boxes added after it, so a pointer they let through lands here and not on the
  // stage.
  auto back = box("back", 0, 0, 200, 200);
  auto clear = box("clear", 10, 10, 50, 50, 0);  // fully transparent fill
  auto hidden = box("hidden", 70, 10, 50, 50);
  hidden->setVisible(false);
  auto deaf = box("deaf", 130, 10, 50, 50);
  deaf->setMouseEnabled(false);
  auto sealed = box("sealed", 10, 100, 80, 80);
  auto inner = box("inner", 10, 10, 20, 20);
  // On the stage inner covers x 20 to 40 and y 110 to 130, so the point (25, 115) below would hit
  // it if the container did not take its events.
  sealed->addChild(inner);
  sealed->setMouseChildren(false);
  auto holder = box("holder", 100, 100, 80, 80);
  auto shape = Shape::create();
  shape->graphics().beginFill(0);
  shape->graphics().drawCircle(20, 20, 10);
  holder->addChild(shape);
  // The circle has its centre at (300, 50) and a radius of 20. The point (318, 32) is 18 off in
  // both directions, within the box but about 25.5 from the centre, so only a test of the true
  // shape rejects it.
  auto circle = Sprite::create();
  circle->setName("circle");
  circle->graphics().beginFill(0);
  circle->graphics().drawCircle(300, 50, 20);
  for (auto& object : std::vector<DisplayObjectPtr>{back, clear, hidden, deaf, sealed, holder, circle})
    stage->addChild(object);
  struct Case {
    double x, y;
    const char* expected;
    const char* why;
  };
  for (const auto& c : std::vector<Case>{
           {20, 20, "clear", "a fully transparent fill still takes the pointer"},
           {80, 20, "back", "a hidden object takes nothing"},
           {140, 20, "back", "mouseEnabled off lets the pointer through"},
           {25, 115, "sealed", "mouseChildren off: the container takes its children's events"},
           {120, 120, "holder", "a shape makes its container the target"},
           {300, 50, "circle", "inside the drawn circle"},
           {318, 32, "stage", "inside the circle's box but outside the circle"},
           {390, 290, "stage", "nothing there"},
       })
    EXPECT_EQ(targetAt(c.x, c.y), c.expected) << c.why;
}

TEST_F(PointerInputTest, MasksAndBitmapsTakeThePointerWhereTheyShow) {
  auto picture = Sprite::create();
  picture->setName("picture");
  picture->addChild(Bitmap::create(BitmapData::create(50, 50, true, 0)));
  auto mask = Shape::create();
  mask->graphics().beginFill(0);
  mask->graphics().drawRect(0, 0, 20, 20);
  stage->addChild(picture);
  stage->addChild(mask);
  EXPECT_EQ(targetAt(40, 40), "picture") << "a bitmap takes the pointer over its whole rectangle";
  picture->setMask(mask);
  // The mask is in front of the picture here, yet the picture is the target: a shape in use as a
  // mask limits the hit area and takes no pointer itself.
  EXPECT_EQ(targetAt(10, 10), "picture");
  EXPECT_EQ(targetAt(40, 40), "stage") << "outside the mask";
}

TEST_F(PointerInputTest, CaptureTargetAndBubblePhasesInOrder) {
  auto outer = box("outer", 0, 0, 100, 100);
  auto inner = box("inner", 10, 10, 50, 50);
  outer->addChild(inner);
  stage->addChild(outer);
  for (auto& object : std::vector<DisplayObjectPtr>{stage, outer, inner}) {
    record(object, {MouseEvent::kMouseDown}, true);
    record(object, {MouseEvent::kMouseDown});
  }
  // The capturing listener on inner stays silent, because capture covers only the ancestors of the
  // target; at the target the plain listener runs.
  stage->pointerDown(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@stage(capture)", "mouseDown@outer(capture)",
                                           "mouseDown@inner", "mouseDown@outer", "mouseDown@stage"}));
}

TEST_F(PointerInputTest, StopPropagationEndsTheWalk) {
  auto outer = box("outer", 0, 0, 100, 100);
  auto inner = box("inner", 10, 10, 50, 50);
  outer->addChild(inner);
  stage->addChild(outer);
  record(stage, {MouseEvent::kClick});
  record(outer, {MouseEvent::kClick});
  auto stop = inner->on(MouseEvent::kClick, [](MouseEvent& e) { e.stopPropagation(); });
  stage->pointerDown(20, 20);
  stage->pointerUp(20, 20);
  // The message is built only when the check fails, so front() is never called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
  log.clear();
  stage->pointerDown(80, 80);
  stage->pointerUp(80, 80);
  EXPECT_EQ(log, (std::vector<std::string>{"click@outer", "click@stage"}));
}

TEST_F(PointerInputTest, ClickNeedsPressAndReleaseOnTheSameObject) {
  auto a = box("a", 0, 0, 50, 50);
  auto b = box("b", 100, 0, 50, 50);
  stage->addChild(a);
  stage->addChild(b);
  record(a, {MouseEvent::kMouseDown, MouseEvent::kMouseUp, MouseEvent::kClick, MouseEvent::kReleaseOutside});
  record(b, {MouseEvent::kMouseUp, MouseEvent::kClick});
  stage->pointerDown(10, 10);
  stage->pointerMove(110, 10);
  // b gets the release but no click, as the press was on a, and a learns of the release through
  // its own event.
  stage->pointerUp(110, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@a", "mouseUp@b", "releaseOutside@a"}));
}

TEST_F(PointerInputTest, DoubleClickWithinTheIntervalWhenEnabled) {
  auto a = box("a", 0, 0, 50, 50);
  stage->addChild(a);
  record(a, {MouseEvent::kClick, MouseEvent::kDoubleClick});
  auto tap = [&] {
    stage->pointerDown(10, 10);
    stage->pointerUp(10, 10);
  };
  tap();
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"click@a", "click@a"})) << "not enabled: two clicks";
  log.clear();
  a->setDoubleClickEnabled(true);
  loop().advance(1s);
  tap();
  loop().advance(300ms);
  tap();
  loop().advance(600ms);
  tap();
  // The second tap, 300 ms after the first, gives a double click in place of its click.
  EXPECT_EQ(log, (std::vector<std::string>{"click@a", "doubleClick@a", "click@a"}));
}

TEST_F(PointerInputTest, RollOverAndOutFollowTheChain) {
  auto outer = box("outer", 0, 0, 100, 100);
  auto inner = box("inner", 10, 10, 30, 30);
  auto other = box("other", 200, 0, 50, 50);
  outer->addChild(inner);
  stage->addChild(outer);
  stage->addChild(other);
  for (auto& object : std::vector<DisplayObjectPtr>{outer, inner, other})
    record(object,
           {MouseEvent::kRollOver, MouseEvent::kRollOut, MouseEvent::kMouseOver, MouseEvent::kMouseOut});
  // Roll events go to each newly entered object, outermost first, while mouseOver is sent to inner
  // and bubbles up to outer.
  stage->pointerMove(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"rollOver@outer", "rollOver@inner", "mouseOver@inner",
                                           "mouseOver@outer"}));
  log.clear();
  // The pointer leaves inner but stays within outer, so outer gets no roll event, only the bubbled
  // mouseOut and a mouseOver as the new target.
  stage->pointerMove(80, 80);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseOut@inner", "mouseOut@outer", "rollOut@inner",
                                           "mouseOver@outer"}));
  log.clear();
  stage->pointerMove(210, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseOut@outer", "rollOut@outer", "rollOver@other",
                                           "mouseOver@other"}));
}

TEST_F(PointerInputTest, ObjectsMovingUnderAStillPointerRollOverOnTheNextFrame) {
  auto a = box("a", 200, 0, 50, 50);
  stage->addChild(a);
  record(a, {MouseEvent::kRollOver});
  stage->pointerMove(20, 20);
  // Moving the object sends nothing by itself; the stage looks again under the resting pointer at
  // the next frame, which the 20 ms below cover.
  a->setX(0);
  EXPECT_TRUE(log.empty());
  loop().advance(20ms);
  EXPECT_EQ(log, (std::vector<std::string>{"rollOver@a"}));
}

TEST_F(PointerInputTest, WheelLocalCoordinatesAndStagePosition) {
  auto a = box("a", 100, 50, 50, 50);
  a->setScale(2);
  stage->addChild(a);
  double localX = 0, localY = 0;
  int delta = 0;
  auto s = a->on(MouseEvent::kMouseWheel, [&](MouseEvent& e) {
    localX = e.localX();
    localY = e.localY();
    delta = e.delta();
  });
  // Local coordinates undo position and scale: (120 - 100) / 2 and (70 - 50) / 2 both give 10.
  stage->pointerWheel(120, 70, -3);
  EXPECT_DOUBLE_EQ(localX, 10);
  EXPECT_DOUBLE_EQ(localY, 10);
  EXPECT_EQ(delta, -3);
  EXPECT_EQ(stage->pointerPosition(), (Point{120, 70}));
  EXPECT_DOUBLE_EQ(a->mouseX(), 10);
}

TEST_F(PointerInputTest, HandCursorOverButtonsOnly) {
  auto plain = box("plain", 0, 0, 50, 50);
  auto button = box("button", 100, 0, 50, 50);
  button->setButtonMode(true);
  auto label = box("label", 5, 5, 10, 10);
  button->addChild(label);
  stage->addChild(plain);
  stage->addChild(button);
  stage->pointerMove(10, 10);
  EXPECT_EQ(stage->pointerCursor(), Cursor::Arrow);
  stage->pointerMove(108, 8);
  EXPECT_EQ(stage->pointerCursor(), Cursor::Hand) << "a child of a button shows the button's cursor";
  button->setUseHandCursor(false);
  EXPECT_EQ(stage->pointerCursor(), Cursor::Arrow);
}

TEST_F(PointerInputTest, SimpleButtonShowsItsStates) {
  auto up = box("up", 0, 0, 40, 20);
  auto over = box("over", 0, 0, 40, 20);
  auto down = box("down", 0, 0, 40, 20);
  auto button = SimpleButton::create({.up = up, .over = over, .down = down, .hit = box("hit", 0, 0, 40, 20)});
  button->setName("button");
  stage->addChild(button);
  EXPECT_EQ(button->shownState(), up);
  stage->pointerMove(10, 10);
  EXPECT_EQ(button->shownState(), over);
  stage->pointerDown(10, 10);
  EXPECT_EQ(button->shownState(), down);
  stage->pointerMove(100, 100);
  EXPECT_EQ(button->shownState(), up) << "pressed but the pointer left";
  // The press is still held, so coming back shows down again and not over.
  stage->pointerMove(10, 10);
  EXPECT_EQ(button->shownState(), down);
  stage->pointerUp(10, 10);
  EXPECT_EQ(button->shownState(), over);
  EXPECT_EQ(targetAt(10, 10), "button") << "its states' children take no pointer";
  // The up state belongs to the stage even now, while over is the one shown.
  EXPECT_EQ(up->stage(), stage);
  EXPECT_EQ(button->getBounds(*stage), (Rect{0, 0, 40, 20}));
}

}  // namespace
}  // namespace qv
