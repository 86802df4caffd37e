/*
 * Checks how an avatar's image layers are ordered, composed into one picture, mirrored and cut to
 * a closeup. Each avatar is built from a JSON row, and its layers name pictures that the fixture
 * has put into the image library. The composed picture is kept between requests until freed memory
 * is returned, and then made anew. The closeup depends on the mirror setting, which is why several
 * tests look at both directions.
 */
#include "game/records/Avatar.h"

#include <gtest/gtest.h>

#include "game/card/CardFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/lifetime/FreedMemory.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// Borrows the card fixture for its image library and adds three pictures of clearly different size
// and colour, so that their stacking can be seen.
class AvatarTest : public test::CardFixture {
 protected:
  AvatarTest() {
    images_->put("/avatar/sky.png", block(400, 400, 0xFF6f8fb0));
    images_->put("/avatar/body.png", disc(300, 0x8c5a3a));
    images_->put("/avatar/badge.png", disc(80, 0xd9a441));
  }
  static BitmapDataPtr block(int w, int h, std::uint32_t argb) {
    return BitmapData::create(w, h, true, argb);
  }
  static Json layer(int id, const char* image, int x, int y, int z) {
    return {{"id", id}, {"image", image}, {"x", x}, {"y", y}, {"z", z}};
  }
};

TEST_F(AvatarTest, LayersStackByDepthOnceEach) {
  // The rows come with z 3, 1, 2, and the image list must follow z from the lowest to the highest.
  Avatar avatar(Json{{"id", 3},
                     {"images",
                      {layer(3, "/avatar/badge.png", 300, 300, 3), layer(1, "/avatar/sky.png", 0, 0, 1),
                       layer(2, "/avatar/body.png", 50, 100, 2)}}});
  EXPECT_EQ(avatar.characterId, 3);
  EXPECT_EQ(avatar.getImageUrls(),
            (std::vector<std::string>{"/avatar/sky.png", "/avatar/body.png", "/avatar/badge.png"}));
  // The id alone decides: the new image and depth of layer 1 are ignored because that id is
  // already held.
  avatar.addImages({AvatarLayer{.id = 1, .image = "/elsewhere.png", .z = 9}});
  EXPECT_EQ(avatar.layers().size(), 3u) << "a held id is not added again";
  // The update has no "images" key, which empties the layers, and without layers each of the
  // picture getters gives null.
  avatar.update(Json{{"id", 4}});
  EXPECT_FALSE(avatar.hasImages()) << "an object without images leaves no layers";
  EXPECT_EQ(avatar.getBitmapData(), nullptr);
  EXPECT_EQ(avatar.getBitmap(), nullptr);
  EXPECT_EQ(avatar.getCloseupBitmap(), nullptr);
}

// Without the mirror the left edge is closeX. With it the edge is counted from the other side of
// the 400 wide canvas: 400 - 250 - 105 = 45, and 400 - 250 - 210 = -60, which lies outside the
// canvas and is still allowed. The scale is 105 / closeW, so 210 gives 0.5.
TEST_F(AvatarTest, TheCloseupFollowsTheMirrorAndShowsAt105) {
  struct Case {
    bool flip;
    int closeW, left;
    double scale;
  } cases[] = {{false, 105, 250, 1}, {true, 105, 45, 1}, {false, 210, 250, 0.5}, {true, 210, -60, 0.5}};
  for (const auto& c : cases) {
    Avatar avatar(Json{{"closeX", 250},
                       {"closeY", 40},
                       {"closeW", c.closeW},
                       {"closeH", c.closeW},
                       {"flip", c.flip ? 1 : 0},
                       {"images", {layer(1, "/avatar/sky.png", 0, 0, 0)}}});
    EXPECT_EQ(avatar.closeupLeft(), c.left);
    auto closeup = avatar.getCloseupBitmap();
    ASSERT_NE(closeup, nullptr);
    EXPECT_DOUBLE_EQ(closeup->scaleX(), c.scale);
    EXPECT_NEAR(closeup->width(), 105, 0.01);
  }
}

TEST_F(AvatarTest, ComposedOnWhiteFlippedAndCutToItsCloseup) {
  // Layer 4 names a picture the library does not have. The avatar must still compose its other
  // layers.
  Avatar avatar(Json{{"closeX", 60},
                     {"closeY", 80},
                     {"closeW", 210},
                     {"closeH", 210},
                     {"images",
                      {layer(2, "/avatar/body.png", 20, 60, 10), layer(3, "/avatar/badge.png", 300, 20, 20),
                       layer(4, "/not/loaded.png", 0, 0, 30)}}});
  // Two canvases of 400 and a closeup of 105 with gaps of 10 make 945. They start at x 10, 420 and
  // 830.
  auto strip = BitmapData::create(400 * 2 + 105 + 40, 420, true, 0xFF202020);
  strip->draw(*avatar.getBitmapData(), {.matrix = Matrix::translation(10, 10)});
  // This point in the lower left corner is covered by no layer, so it shows the bare canvas.
  EXPECT_EQ(avatar.getBitmapData()->getPixel32(5, 395), 0xFFFFFFFFu) << "the canvas starts opaque white";
  // A picture was already composed above, so this also covers that the next request follows the
  // new direction.
  avatar.setFlip(true);
  strip->draw(*avatar.getBitmapData(), {.matrix = Matrix::translation(420, 10)});
  auto closeup = avatar.getCloseupBitmap();
  ASSERT_NEAR(closeup->width(), 105, 0.01);
  // The scale belongs to the Bitmap and not to its data, so it has to be repeated in the matrix
  // when the data is drawn directly.
  strip->draw(*closeup->bitmapData(),
              {.matrix = Matrix::scaling(closeup->scaleX(), closeup->scaleY()).translated(830, 10),
               .smoothing = true});
  EXPECT_TRUE(test::matchesGolden(*strip, "game/records/golden", "avatar"));
}

// Heroes outlive the screens that show them: their composed pictures go with the screen change's
// trim, and the next ask composes the same picture again. One still handed out stays whole.
TEST_F(AvatarTest, TheComposedPictureGoesWhenFreedMemoryGoesBackAndComesBackTheSame) {
  Avatar avatar(
      Json{{"images", {layer(1, "/avatar/sky.png", 0, 0, 0), layer(2, "/avatar/body.png", 50, 100, 1)}}});
  auto first = avatar.getBitmapData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(avatar.getBitmapData(), first) << "kept while the screen lasts";
  // The body disc is 300 wide and stands at 50, 100, so this is its centre and shows the body and
  // not the sky.
  const std::uint32_t body = first->getPixel32(200, 250);
  FreedMemory::returnToSystem();
  auto again = avatar.getBitmapData();
  ASSERT_NE(again, nullptr);
  // The first picture is still held here, so the new one cannot have the same address and the
  // comparison is reliable.
  EXPECT_NE(again, first);
  EXPECT_EQ(again->getPixel32(200, 250), body);
  EXPECT_EQ(first->width(), 400) << "the picture handed out before is not disposed";
  EXPECT_EQ(first->getPixel32(200, 250), body);
}

}  // namespace
}  // namespace qv
