/*
 * Follows a texture's pixels from creation through upload and across the loss of a GL context. A
 * texture takes a shared square picture, uploads it when prepared, and after keepOnlyUploaded
 * relies on its source callback to be filled again. Headless windows supply the contexts, so
 * dropping one and making another stands for a loss.
 */
#include "platform/gfx3d/BitmapTexture.h"

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "support/HeadlessGl.h"

namespace qv {
namespace {

TEST(BitmapTextureTest, APictureIsSharedNotCopied) {
  auto picture = BitmapData::create(32, 32, true, 0xFF336699u);
  auto texture = BitmapTexture::fromPicture(picture, false);
  ASSERT_TRUE(texture);
  // One count is the local variable and the other the texture's; had the pixels been copied, the
  // count would be 1.
  EXPECT_EQ(picture.use_count(), 2) << "the texture holds the picture itself";
  EXPECT_TRUE(texture->holdsPixels());
  std::string error;
  EXPECT_FALSE(BitmapTexture::fromPicture(BitmapData::create(64, 32), false, &error));
  EXPECT_EQ(error, "the bitmap is not square");
  EXPECT_FALSE(BitmapTexture::fromPicture(nullptr, false, &error));
}

// The pixels go once GL has them, and a new context after a loss asks the source for them again.
TEST(BitmapTextureTest, KeptOnlyUploadedItIsMadeAgainForANewContext) {
  int asked = 0;
  auto texture = BitmapTexture::fromPicture(BitmapData::create(16, 16, true, 0xFF00FF00u), false);
  ASSERT_TRUE(texture);
  texture->keepOnlyUploaded([&asked] {
    ++asked;
    return BitmapData::create(16, 16, true, 0xFF00FF00u);
  });
  EXPECT_TRUE(texture->holdsPixels()) << "nothing is let go before an upload";
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  EXPECT_TRUE(texture->prepare());
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(asked, 0);
  // The GL copy goes with the window's context, so uploaded() turns false without any call on the
  // texture.
  window.reset();
  EXPECT_FALSE(texture->uploaded());
  auto next = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(next);
  EXPECT_TRUE(texture->prepare());
  EXPECT_TRUE(glIsTexture(texture->glId()));
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(texture->holdsPixels());
}

TEST(BitmapTextureTest, ASourceGivingNothingFittingLeavesItUnuploaded) {
  struct Case {
    const char* what;
    BitmapTexture::Source source;
  };
  // The texture's side is 16, so each source fails in its own way: no bitmap at all, a square of
  // side 32, and 16 by 8.
  const Case cases[] = {{"nothing", [] { return std::shared_ptr<BitmapData>(); }},
                        {"another side", [] { return BitmapData::create(32, 32); }},
                        {"not square", [] { return BitmapData::create(16, 8); }}};
  for (const auto& c : cases) {
    auto texture = BitmapTexture::fromPicture(BitmapData::create(16, 16), false);
    texture->keepOnlyUploaded(c.source);
    {
      auto window = test::makeHeadlessWindow(16, 16);
      ASSERT_TRUE(window);
      // The first upload needs no source, so a bad one shows only in the second context.
      ASSERT_TRUE(texture->prepare()) << c.what;
    }
    auto next = test::makeHeadlessWindow(16, 16);
    ASSERT_TRUE(next);
    EXPECT_FALSE(texture->prepare()) << c.what;
    EXPECT_FALSE(texture->bind(0)) << c.what;
  }
}

}  // namespace
}  // namespace qv
