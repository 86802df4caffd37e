/*
 * Checks how image libraries turn pictures into textures: one is kept per path and scale, the
 * picture is stretched over a square whose side is a power of two, and clearing the cache disposes
 * what it held. The fixture's library gets its own texture maker, which records a copy of each
 * square, so tests can count builds and read pixels. Two tests keep the default maker to look at
 * the upload itself, with and without a GL context.
 */
#include "assets/images/TextureCache.h"

#include <gtest/gtest.h>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "assets/support/ManualHttpClient.h"
#include "assets/support/TestPictures.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "support/HeadlessGl.h"
#include "support/TempDir.h"

namespace qv {
namespace {

const std::string kBack = "/data/card/textures/card_back.png";
const std::string kArt = "/data/card/art/fireball.png";

TEST(TextureCacheTest, KeysAreThePathAndTheShortestFormOfTheScale) {
  EXPECT_EQ(TextureCache::key("/data/a.png", 0.2), "/data/a.png,scale:0.2");
  EXPECT_EQ(TextureCache::key("/data/a.png", 1), "/data/a.png,scale:1");
  EXPECT_EQ(TextureCache::key("/data/a.png", 0.05), "/data/a.png,scale:0.05");
  // A scale reached by arithmetic must give the same key as the literal 0.5, otherwise one size
  // would be held under two keys.
  EXPECT_EQ(TextureCache::key("/data/a.png", 0.1 * 5), "/data/a.png,scale:0.5");
}

// Textures need a GL context: a hidden window on the offscreen driver.
class LibraryTextureTest : public test::VirtualLoopTest {
 protected:
  LibraryTextureTest() {
    // Written before ImageResources::load reads the folder. Only the card back is packaged, so the
    // test that needs kArt puts it in by hand.
    test::writePackagedFolder(content.path(), {kBack});
    library = EmbeddedImageLibrary::create(
        {.pool = {.http = http, .host = "cdn.test"},
         .makeTexture =
             [this](const BitmapDataPtr& square) {
               // The clone keeps the square as it was at this call, whatever the library does with
               // its own bitmap afterwards.
               squares.push_back(square->clone());
               // One opaque grey is enough for the texture, because pixels are read from squares
               // and not from the texture.
               std::vector<std::uint32_t> pixels(std::size_t(square->width()) * square->height(),
                                                 0xFF808080u);
               return BitmapTexture::fromBitmap({reinterpret_cast<const std::uint8_t*>(pixels.data()),
                                                 square->width(), square->height(), square->width() * 4},
                                                false);
             }},
        ImageResources::load(content.path()));
  }

  // Declared first and so destroyed last: the context outlives the library and its textures.
  std::shared_ptr<NativeWindow> window = test::makeHeadlessWindow(16, 16);
  test::TempDir content;
  std::shared_ptr<test::ManualHttpClient> http = std::make_shared<test::ManualHttpClient>();
  std::shared_ptr<EmbeddedImageLibrary> library;
  std::vector<BitmapDataPtr> squares;
};

TEST_F(LibraryTextureTest, OneTexturePerPathAndScaleUntilTheCacheIsCleared) {
  ASSERT_TRUE(window);
  auto texture = library->getTexture(kBack, 1);
  ASSERT_TRUE(texture);
  EXPECT_EQ(library->getTexture(kBack, 1), texture);
  auto smaller = library->getTexture(kBack, 0.5);
  ASSERT_TRUE(smaller);
  EXPECT_NE(smaller, texture);
  EXPECT_EQ(library->textureCount(), 2u);
  EXPECT_EQ(library->heldCount(), 0u);  // a packaged picture is decoded for the texture and let go

  library->clearTextureCache();
  EXPECT_TRUE(texture->disposed());
  EXPECT_TRUE(smaller->disposed());
  auto again = library->getTexture(kBack, 1);
  ASSERT_TRUE(again);
  // The local pointer still owns the disposed texture, so its address cannot have been reused and
  // the comparison proves a new object.
  EXPECT_NE(again, texture);
  // Three builds: scale 1, scale 0.5 and scale 1 after the clear. The repeated request before the
  // clear added none.
  EXPECT_EQ(squares.size(), 3u);
}

TEST_F(LibraryTextureTest, ThePictureIsStretchedOverASquarePowerOfTwo) {
  ASSERT_TRUE(window);
  // A 340 x 220 downloaded picture, top half red, bottom half blue.
  auto art = BitmapData::create(340, 220, true, 0xFFFF0000);
  art->fillRect({0, 110, 340, 110}, 0xFF0000FF);
  library->put(kArt, art);
  ASSERT_TRUE(library->getTexture(kArt, 1));
  ASSERT_TRUE(library->getTexture(kArt, 0.2));
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_EQ(squares[0]->width(), 512);
  EXPECT_EQ(squares[0]->height(), 512);
  // 340 * 0.2 is 68 and gives 64, while 340 at full scale gives 512, so the side is not simply
  // rounded up.
  EXPECT_EQ(squares[1]->width(), 64);
  // Row 250 of 512 falls on source row 107, just above the colour change at 110; row 262 falls on
  // 112, just below. Column 500 lies beyond the source width of 340, so red there shows stretching
  // and not padding.
  EXPECT_EQ(squares[0]->getPixel32(500, 250), 0xFFFF0000u);
  EXPECT_EQ(squares[0]->getPixel32(10, 262), 0xFF0000FFu);
  EXPECT_EQ(library->getBitmapDataRef(kArt)->width(), 340);  // the held picture is untouched
}

TEST_F(LibraryTextureTest, NothingForAPathThatIsNotHeld) {
  EXPECT_FALSE(library->getTexture("/data/not/held.png", 1));
  EXPECT_EQ(library->textureCount(), 0u);
  // The maker is not even called when there is no picture.
  EXPECT_TRUE(squares.empty());
}

TEST_F(LibraryTextureTest, TheDefaultMakerUploadsTheSquareWithoutMipmaps) {
  ASSERT_TRUE(window);
  auto plain = ImageLibrary::create({.pool = {.http = http}});
  plain->put(kArt, BitmapData::create(340, 220));
  auto texture = plain->getTexture(kArt, 1);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->side(), 512);
  EXPECT_FALSE(texture->mipmapped());
  // This has to come before glIsTexture, which accepts a name only once it has been bound.
  EXPECT_TRUE(texture->prepare());
  EXPECT_TRUE(glIsTexture(texture->glId()));
}

TEST(LibraryTextureWithoutGlTest, ATextureIsMadeWithoutAContextAndGoesUpWhenOneDrawsIt) {
  Loop::resetForTesting();
  auto library = ImageLibrary::create({.pool = {.http = std::make_shared<test::ManualHttpClient>()}});
  library->put(kArt, BitmapData::create(8, 8));
  auto texture = library->getTexture(kArt, 1);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->side(), 8);
  EXPECT_FALSE(texture->uploaded());
  // A failed prepare does not drop the texture; it still counts as cached below.
  EXPECT_FALSE(texture->prepare());  // no context yet
  EXPECT_EQ(library->textureCount(), 1u);
}

}  // namespace
}  // namespace qv
