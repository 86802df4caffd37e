/*
 * Builds display objects from skins written as JSON and checks the trees that come out. The
 * fixture loads a small theme and four skins into a library; the tests instantiate them by name,
 * cast to the expected type and look up children by name or index. The skins refer to one another,
 * so the tests also cover how a reference's own fields combine with those of the skin it names.
 */
#include "platform/skin/SkinLibrary.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

const char* kTheme = R"({
  "palette": {"gold": "#e3b04b", "ink": "#281705"},
  "textStyles": {"label": {"font": "Georgia", "size": 15, "bold": true, "color": "ink", "align": "center"}}
})";

// Plate is used by Button and Clip, and Button by Clip. Button leaves out its "over" state on
// purpose, and Picture names one file the resolver knows and one it doesn't.
const char* kSkins = R"({"skins": {
  "Plate": {"type": "shape", "name": "bgr", "y": 1, "scale9": [4, 4, 52, 12],
            "draw": [{"rect": [0, 0, 60, 20], "radius": 4, "fill": "gold"}]},
  "Button": {"type": "button", "label": {"type": "text", "style": "label", "width": 60, "height": 20, "text": "Ok"},
             "states": {"up": [{"type": "skin", "skin": "Plate"}], "down": [{"type": "skin", "skin": "Plate", "y": 2}]}},
  "Clip": {"type": "clip", "children": [{"type": "skin", "skin": "Plate", "name": "back"}],
           "frames": [{"label": "one"}, {"label": "two", "children": [{"type": "text", "name": "heading", "text": "Hi", "size": 20}]}],
           "above": [{"type": "skin", "skin": "Button", "name": "ok", "x": 10, "width": 120}]},
  "Picture": {"type": "group", "mask": {"type": "shape", "draw": [{"rect": [0, 0, 30, 30], "fill": "ink"}]},
              "children": [{"type": "image", "name": "art", "path": "/data/card/art/fireball.jpg", "width": 40, "height": 20},
                           {"type": "image", "name": "missing", "path": "/data/none.png", "width": 50, "height": 30}]}
}})";

class SkinBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto result = SkinLibrary::loadTexts({{"theme.json", kTheme}, {"test.json", kSkins}});
    // The text after << is evaluated only when the assertion fails, so front() is not called on
    // the empty error list of a good load.
    ASSERT_TRUE(result.library) << result.errors.front();
    library = result.library;
  }
  std::shared_ptr<SkinLibrary> library;
};

TEST_F(SkinBuilderTest, EachInstanceIsANewTree) {
  auto first = library->instantiateAs<MovieClip>("Clip");
  auto second = library->instantiateAs<MovieClip>("Clip");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Moving a child of one instance must not show in the other, which would happen if both shared
  // the nodes built from the definition.
  first->getChildByName("back")->setX(50);
  EXPECT_EQ(second->getChildByName("back")->x(), 0);
  // An unknown name gives null, so callers have to check the result.
  EXPECT_EQ(library->instantiate("Nothing"), nullptr);
}

TEST_F(SkinBuilderTest, ClipsHaveNumberedFramesWithTheirOwnChildren) {
  auto clip = library->instantiateAs<MovieClip>("Clip");
  EXPECT_EQ(clip->totalFrames(), 2);
  // Frames count from 1, and a new clip stands still on the first. "heading" belongs to frame two,
  // so it can't be found until the clip goes there.
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->getChildByName("heading"), nullptr);
  clip->gotoAndStop("two");
  auto heading = clip->getChild<TextField>("heading");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text(), "Hi");
  // Shared children stand below the frame's own, "above" ones over them.
  EXPECT_EQ(clip->getChildIndex(*clip->getChildByName("back")), 0);
  // The last index is the top. "ok" stays there although frame two has just added a child of its
  // own.
  EXPECT_EQ(clip->getChildIndex(*clip->getChildByName("ok")), clip->numChildren() - 1);
}

TEST_F(SkinBuilderTest, ButtonLabelIsChildOneOfEveryState) {
  auto button = library->instantiateAs<SimpleButton>("Button");
  ASSERT_TRUE(button);
  // Code that changes a button's caption can rely on index 1 in all three states: the background
  // is child 0 and the label follows it. The "over" state is checked too, although the skin
  // doesn't define it.
  for (const auto& state : {button->upState(), button->overState(), button->downState()}) {
    auto sprite = std::dynamic_pointer_cast<Sprite>(state);
    ASSERT_TRUE(sprite);
    auto label = std::dynamic_pointer_cast<TextField>(sprite->getChildAt(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Ok");
    EXPECT_EQ(label->defaultTextFormat().font, "Georgia");
    EXPECT_EQ(label->defaultTextFormat().align, TextAlign::Center);
  }
  EXPECT_NE(button->upState(), button->overState());  // an absent state is a copy of up, not up itself
  // Unlike "over", a missing hit area is not filled in from "up".
  EXPECT_EQ(button->hitTestState(), nullptr);
}

TEST_F(SkinBuilderTest, ReferencesKeepTheRootsLooksAndAddTheirOwnPlacement) {
  auto clip = library->instantiateAs<MovieClip>("Clip");
  auto back = clip->getChild<Shape>("back");
  ASSERT_TRUE(back);
  // The reference replaces the plate's name "bgr" with "back" but gives no y, so the plate's own 1
  // remains.
  EXPECT_EQ(back->y(), 1);  // the plate's own offset
  ASSERT_TRUE(back->scale9Grid());
  auto button = clip->getChild<SimpleButton>("ok");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->x(), 10);
  // The width in a reference is the final size and not a factor: a button 60 wide is stretched to
  // 120. It is compared with a tolerance because the size is the product of a scale.
  EXPECT_NEAR(button->width(), 120, 1e-9);
  auto down = std::dynamic_pointer_cast<Sprite>(button->downState());
  // Offsets add up, 1 + 2 = 3; had the reference replaced the plate's value, this would be 2. The
  // reference has no name here, so the plate keeps "bgr".
  EXPECT_EQ(down->getChildByName("bgr")->y(), 3);  // 1 of the plate, 2 of the pressed state
}

TEST_F(SkinBuilderTest, ImagesComeFromTheResolverOrAPlaceholder) {
  std::vector<std::string> asked;
  // Set after the load and still in time, because images are asked for when a skin is
  // instantiated. Null means that there is no such picture. The lambda refers to the local list,
  // so nothing may be instantiated once this test has returned.
  library->setImageResolver([&](const std::string& path) -> std::shared_ptr<BitmapData> {
    asked.push_back(path);
    return path == "/data/card/art/fireball.jpg" ? BitmapData::create(80, 40, false, 0xFF8E1B1B) : nullptr;
  });
  auto picture = library->instantiateAs<Sprite>("Picture");
  auto art = picture->getChild<Bitmap>("art");
  ASSERT_TRUE(art);
  // The resolver's picture is 80 x 40, and the skin's 40 x 20 wins by scaling it to half.
  EXPECT_NEAR(art->width(), 40, 1e-9);
  EXPECT_NEAR(art->height(), 20, 1e-9);
  auto missing = picture->getChildByName("missing");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(std::dynamic_pointer_cast<Bitmap>(missing));
  EXPECT_NEAR(missing->width(), 50, 1);
  // Each path is asked for once, in the order of the children.
  EXPECT_EQ(asked, (std::vector<std::string>{"/data/card/art/fireball.jpg", "/data/none.png"}));
  ASSERT_TRUE(picture->mask());
  // The mask has to be in the group's own tree as well, so that it moves and scales along with
  // what it cuts.
  EXPECT_TRUE(picture->contains(*picture->mask()));
}

}  // namespace
}  // namespace qv
