/*
 * Checks what an object on the table does with the pointer, its configuration, its projections to
 * the screen and its end. card() builds a box with a mark bound to each reaction, puts it on the
 * layer and runs a frame, after which the pointer helpers press, move and release relative to its
 * middle on the screen. The marks collect in order of arrival and are counted by name. Other tests
 * use a plain box(), with or without a layer, because projections need one.
 */
#include "threeD/objects/BaseObject.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "threeD/TableTest.h"

namespace qv {
namespace {

class BaseObjectTest : public test::TableTest {
 protected:
  // A card-sized box lying at the table's height, reacting with marks.
  std::shared_ptr<BaseObject> card() {
    auto object = box({}, 1350, 10, 1900);
    object->setY(505);
    for (const char* name : {"click", "down", "up", "rollover", "rollout", "longhover", "swipe"}) {
      // The lambda copies the name, so each binding keeps its own when the loop moves on.
      auto mark = [this, name](const std::shared_ptr<BaseObject>&) { marks.push_back(name); };
      std::string which = name;
      if (which == "click") object->click(mark);
      if (which == "down") object->down(mark);
      if (which == "up") object->up(mark);
      if (which == "rollover") object->rollover(mark);
      if (which == "rollout") object->rollout(mark);
      if (which == "longhover") object->longhover(mark);
      if (which == "swipe") object->swipe(mark);
    }
    layer().add(object);
    frame();
    // The top face: the box lies at 505 and is 10 high, so its upper side is at 510.
    centre = screenPoint({0, 510, 0});
    return object;
  }
  void pressAt(Point p) { stage()->pointerDown(p.x, p.y); }
  // Offsets count from the middle of the card, not from the last position, so a path of 20 then 50
  // ends 50 units away, not 70.
  void moveBy(double dx, double dy) {
    stage()->pointerMove(centre.x + dx, centre.y + dy);
    frame();
  }
  void releaseBy(double dx, double dy) {
    stage()->pointerUp(centre.x + dx, centre.y + dy);
    frame();
  }
  int count(const std::string& name) const { return int(std::count(marks.begin(), marks.end(), name)); }

  std::vector<std::string> marks;
  Point centre;
};

TEST_F(BaseObjectTest, ClickAndSwipeTellATapFromADrag) {
  struct Case {
    const char* what;
    std::vector<Point> path;  // units from the press
    Point release;
    bool leaveAndReturn;
    int clicks, swipes;
  };
  // The length that separates a tap from a swipe lies between 5 and 50 units, and one drag gives
  // one swipe however many steps it has.
  const Case cases[] = {
      {"a tap clicks", {}, {0, 0}, false, 1, 0},
      {"five units still click", {{5, 0}}, {5, 0}, false, 1, 0},
      {"fifty units swipe once and never click", {{20, 0}, {50, 0}}, {50, 0}, false, 0, 1},
      // Leaving the card is a drag far past the swipe length as well.
      {"leaving the card before the release loses the click", {}, {0, 0}, true, 0, 1},
  };
  auto object = card();
  for (const auto& c : cases) {
    marks.clear();
    pressAt(centre);
    frame();
    for (Point step : c.path) moveBy(step.x, step.y);
    if (c.leaveAndReturn) {
      // Goes off the card and back, so the release happens over the card and only the path can
      // cost it the click.
      moveBy(0, -400);
      moveBy(0, 0);
    }
    releaseBy(c.release.x, c.release.y);
    advanceMs(600);  // the swipe's feedback goes home
    EXPECT_EQ(count("click"), c.clicks) << c.what;
    EXPECT_EQ(count("swipe"), c.swipes) << c.what;
    EXPECT_EQ(count("down"), 1) << c.what;
    moveBy(0, -400);  // off the card between cases
  }
}

TEST_F(BaseObjectTest, LongHoverFiresAfter750MsOverTheObjectAndStartsAgainOnReturn) {
  auto object = card();
  moveBy(0, 0);
  EXPECT_EQ(count("rollover"), 1);
  advanceMs(700);
  moveBy(0, -400);
  EXPECT_EQ(count("rollout"), 1);
  // The wait begins again from zero: 700 ms before leaving and 700 ms after returning add up to
  // 1400 ms, yet nothing fires until 750 ms in one stay.
  moveBy(0, 0);
  advanceMs(700);
  EXPECT_EQ(count("longhover"), 0);
  advanceMs(50);
  EXPECT_EQ(count("longhover"), 1);
  // One stay gives one long hover, however long it lasts.
  advanceMs(2000);
  EXPECT_EQ(count("longhover"), 1);
}

TEST_F(BaseObjectTest, AReactionCalledWithoutAFunctionFiresEveryBindingWithTheObject) {
  auto object = box({});
  std::vector<BaseObject*> seen;
  object->click([&](const std::shared_ptr<BaseObject>& o) { seen.push_back(o.get()); });
  object->click([&](const std::shared_ptr<BaseObject>& o) { seen.push_back(o.get()); });
  EXPECT_TRUE(object->mouseEventsSet());
  EXPECT_TRUE(object->abstractObject3d()->mouseEnabled());
  object->click();
  EXPECT_EQ(seen, (std::vector<BaseObject*>{object.get(), object.get()}));
  object->removeCallbacks();
  object->click();
  EXPECT_EQ(seen.size(), 2u);
  // Removing the callbacks does not switch the node's mouse handling off again.
  EXPECT_TRUE(object->abstractObject3d()->mouseEnabled());
}

TEST_F(BaseObjectTest, TheConfigurationAndSetPositionFollowTheirRules) {
  auto object = box({{.x = 0, .rotationY = 0}});
  object->setX(7);
  // A new box takes its zeros from its own configuration, and the node follows the pose at once,
  // without a frame.
  auto again = box({{.x = 0, .y = 3, .rotationY = 0}});
  EXPECT_EQ(again->x(), 0);
  EXPECT_EQ(again->y(), 3);
  EXPECT_EQ(again->abstractObject3d()->position().y, 3);

  auto from = box({{.x = 10, .y = 20, .z = 30, .rotationX = 40, .rotationY = 50, .rotationZ = 60}});
  // Copying from an object takes the place and rotationY but leaves out rotationX: it stays 0
  // although the source has 40.
  object->setPosition(*from);
  EXPECT_EQ(object->x(), 10);
  EXPECT_EQ(object->z(), 30);
  EXPECT_EQ(object->rotationY(), 50);
  EXPECT_EQ(object->rotationX(), 0);
  EXPECT_EQ(object->abstractObject3d()->rotation().y, 50);
  // A pose changes only the fields that are set, so x keeps its 10.
  object->setPosition(AbstractObject::Pose{.rotationZ = 5});
  EXPECT_EQ(object->rotationZ(), 5);
  EXPECT_EQ(object->x(), 10);
}

TEST_F(BaseObjectTest, ProjectionsLandWhereTheViewShowsTheirPoints) {
  // The stage and layer come first because the table below computes its projections while it is
  // being built.
  context().setStage(1024, 600, 2);
  auto object = box({{.x = 0}}, 1000, 10, 500);
  layer().add(object);
  auto layerScreen = [&](glm::vec3 p) { return *object->convert3Dto2Dcoordinates(p); };
  struct Case {
    const char* what;
    std::optional<Point> projected;
    glm::vec3 point;
  };
  // The near right corner is half the width and half the depth from the middle: 1000 / 2 = 500 and
  // -500 / 2 = -250.
  const Case cases[] = {
      {"number position: the near right corner", object->getNumberPosition(), {500, 0, -250}},
      {"projection: the pose", object->getProjection(), {0, 0, 0}},
      {"centre: the node", object->getCenterProjection(), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.projected) << c.what;
    Point expected = layerScreen(c.point);
    EXPECT_NEAR(c.projected->x, expected.x, 1e-3) << c.what;
    EXPECT_NEAR(c.projected->y, expected.y, 1e-3) << c.what;
  }
  Point ui = object->getUINumberPosition();
  // UI positions are in stage units, so at a scale of 2 they are half the projected pixels.
  EXPECT_NEAR(ui.x, object->getNumberPosition()->x / 2, 1e-6);
  EXPECT_NEAR(object->width(), 1000, 1e-3);
  EXPECT_NEAR(object->depth(), 500, 1e-3);

  auto loose = box({});
  // Without a layer there is no view to project through. This form returns an empty optional,
  // while the UI form returns a point of NaN that compares unequal to everything.
  EXPECT_FALSE(loose->getProjection());
  EXPECT_TRUE(std::isnan(loose->getUIProjection().x));
}

TEST_F(BaseObjectTest, TexturesComeFromTheImageLibrarysCache) {
  EXPECT_FALSE(BaseObject::getTexture("/data/card/textures/card_back.png"));  // no library yet
  auto library = ImageLibrary::create();
  AppManager::managers().set<ImageLibrary>(library);
  library->put("/data/card/art/a.png", BitmapData::create(340, 200));
  auto texture = BaseObject::getTexture("/data/card/art/a.png", 0.5);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->side(), 256);
  // The same path and scale give the very same texture, not an equal copy.
  EXPECT_EQ(BaseObject::getTexture("/data/card/art/a.png", 0.5), texture);
}

TEST_F(BaseObjectTest, DestroyTakesTheObjectOffItsLayerOnce) {
  auto object = card();
  object->destroy();
  // A second destroy() must do no harm.
  object->destroy();
  EXPECT_TRUE(object->destroyed());
  EXPECT_TRUE(layer().items().empty());
  object->click();
  pressAt(centre);
  releaseBy(0, 0);
  EXPECT_EQ(count("click"), 0);
}

}  // namespace
}  // namespace qv
