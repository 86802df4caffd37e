/*
 * Builds small trees of named boxes on a 400 by 300 stage and asks DisplayQuery what shows there.
 * A lookup goes by name and gives the object with its bounds in stage coordinates; the listing
 * gives names from back to front. The order of the addChild calls matters, because a later child
 * is drawn in front of an earlier one.
 */
#include "platform/display/DisplayQuery.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace qv {
namespace {

SpritePtr box(const std::string& name, double x, double y, double w = 20, double h = 10) {
  auto sprite = Sprite::create();
  sprite->setName(name);
  sprite->setPosition(x, y);
  sprite->graphics().beginFill(0x808080);
  sprite->graphics().drawRect(0, 0, w, h);
  return sprite;
}

class DisplayQueryTest : public ::testing::Test {
 protected:
  StagePtr stage = Stage::create({.width = 400, .height = 300});
};

TEST_F(DisplayQueryTest, FindsTheFrontmostShowingObjectWithItsStageBounds) {
  auto window = box("window", 100, 50, 200, 100);
  auto innerOk = box("ok", 10, 10);
  window->addChild(innerOk);
  auto backOk = box("ok", 0, 0);
  stage->addChild(backOk);
  stage->addChild(window);

  // Both boxes called ok show, but window was added after backOk, so the one inside it is in
  // front. Its bounds add the offsets: 100 + 10 and 50 + 10 give (110, 60).
  auto found = DisplayQuery::frontmostShowing(*stage, "ok");
  EXPECT_EQ(found.object, innerOk);
  EXPECT_EQ(found.bounds, (Rect{110, 60, 20, 10}));
  EXPECT_FALSE(DisplayQuery::frontmostShowing(*stage, "cancel").object);
}

TEST_F(DisplayQueryTest, SkipsWhatAPlayerCannotSee) {
  auto hidden = box("hidden", 0, 0);
  hidden->setVisible(false);
  auto faded = box("faded", 0, 0);
  faded->setAlpha(0);
  auto offStage = box("offStage", 500, 0);
  auto parentHidden = box("parent", 0, 0);
  parentHidden->setVisible(false);
  parentHidden->addChild(box("child", 0, 0));
  // Spans x 390 to 410 and y 295 to 305, so a 10 by 5 corner is still on the stage.
  auto shown = box("shown", 390, 295);  // only partly on the stage
  for (const auto& object : {hidden, faded, offStage, parentHidden, shown}) stage->addChild(object);

  for (const char* name : {"hidden", "faded", "offStage", "parent", "child"})
    EXPECT_FALSE(DisplayQuery::frontmostShowing(*stage, name).object) << name;
  EXPECT_TRUE(DisplayQuery::frontmostShowing(*stage, "shown").object);
  EXPECT_EQ(DisplayQuery::showingNames(*stage), std::vector<std::string>{"shown"});
}

TEST_F(DisplayQueryTest, ListsEachShowingNameOnceInDrawingOrder) {
  auto window = box("window", 0, 0, 100, 100);
  window->addChild(box("ok", 0, 0));
  window->addChild(Sprite::create());  // unnamed: not listed
  stage->addChild(window);
  stage->addChild(box("ok", 50, 50));
  stage->addChild(box("cancel", 60, 60));
  EXPECT_EQ(DisplayQuery::showingNames(*stage), (std::vector<std::string>{"window", "ok", "cancel"}));
}

}  // namespace
}  // namespace qv
