/*
 * These tests build small in-memory pictures, hand them to Texture and ask both the object and the
 * GL driver what became of them. The size rule is pure arithmetic and needs no window. The others
 * first make a headless window, because its GL context must exist before a texture can be uploaded
 * or queried. They cover refusal of unfit sizes, explicit disposal, textures that outlive their
 * context, and DXT1 packing.
 */
#include "platform/gfx3d/Texture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/HeadlessGl.h"

namespace qv {
namespace {

struct Bitmap {
  Bitmap(int width, int height) : pixels(static_cast<std::size_t>(width) * height, 0xFF336699u) {
    // The view borrows the vector's buffer, so it is valid while this object stays in place and
    // the vector is not resized. A row is width * 4 bytes, one 32-bit pixel per column without
    // padding.
    view = {reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, width * 4};
  }
  std::vector<std::uint32_t> pixels;
  BitmapView view;
};

TEST(TextureTest, TheBestSideIsTheNextPowerOfTwoUnlessTheOneBelowIsAQuarterShortAtMost) {
  // 160 is exactly 128 * 1.25, so 128 still serves, while 161 goes up to 256. In the same way 5
  // stays at 4 but 3 exceeds 2 * 1.25 and becomes 4. Sizes below 1 give 1, and nothing goes above
  // 2048.
  const std::pair<int, int> cases[] = {{-5, 1},      {0, 1},       {1, 1},       {2, 2},
                                       {3, 4},       {5, 4},       {100, 128},   {128, 128},
                                       {160, 128},   {161, 256},   {1024, 1024}, {1280, 1024},
                                       {1281, 2048}, {2048, 2048}, {2049, 2048}, {5000, 2048}};
  for (auto [size, side] : cases) EXPECT_EQ(Texture::bestSide(size), side) << size;
}

TEST(TextureTest, OnlySquarePowerOfTwoBitmapsUpTo2048BecomeTextures) {
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  // In turn: not square, square but no power of two, over the 2048 limit, and empty.
  for (auto [width, height] : {std::pair{64, 32}, {48, 48}, {4096, 4096}, {0, 0}}) {
    Bitmap bitmap(width, height);
    std::string error;
    EXPECT_FALSE(Texture::fromBitmap(bitmap.view, false, &error)) << width << "x" << height;
    EXPECT_FALSE(error.empty());
  }
  for (int side : {1, 64, 2048}) {
    Bitmap bitmap(side, side);
    for (bool mipmaps : {false, true}) {
      auto texture = Texture::fromBitmap(bitmap.view, mipmaps);
      ASSERT_TRUE(texture) << side;
      EXPECT_EQ(texture->side(), side);
      EXPECT_EQ(texture->mipmapped(), mipmaps);
      EXPECT_TRUE(glIsTexture(texture->id()));
    }
  }
}

TEST(TextureTest, DisposalFreesTheGlTextureOnce) {
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  Bitmap bitmap(32, 32);
  auto texture = Texture::fromBitmap(bitmap.view, true);
  ASSERT_TRUE(texture);
  // The name is kept aside so that GL can still be asked about it after disposal.
  GLuint id = texture->id();
  texture->dispose();
  texture->dispose();
  EXPECT_TRUE(texture->disposed());
  EXPECT_FALSE(glIsTexture(id));
}

TEST(TextureTest, ATextureOutlivingItsContextIsForgottenSafely) {
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  Bitmap bitmap(32, 32);
  auto old = Texture::fromBitmap(bitmap.view, false);
  ASSERT_TRUE(old);
  // The context goes first while the old texture object lives on. A new context may hand out the
  // same texture name again, which is what makes the later release of the old object delicate.
  window.reset();
  auto next = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(next);
  auto fresh = Texture::fromBitmap(bitmap.view, false);
  ASSERT_TRUE(fresh);
  old.reset();  // must not delete the new context's texture of the same name
  EXPECT_TRUE(glIsTexture(fresh->id()));
  EXPECT_FALSE(Texture::fromBitmap(bitmap.view, false) == nullptr);
}

TEST(TextureTest, AnOpaquePictureWithoutMipmapsIsPackedWhereAskedAndTheDriverSamplesIt) {
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  if (!Texture::compressionAvailable()) GTEST_SKIP() << "the driver samples no DXT1";
  struct Case {
    const char* what;
    std::uint32_t pixel;
    bool mipmaps;
    Texture::Storage storage;
    bool packed;
  };
  // The first row meets every condition for packing. The others change one thing each: the storage
  // asked for, the alpha byte (0x80 instead of 0xFF), or the mipmaps.
  const Case cases[] = {
      {"opaque, asked", 0xFF336699u, false, Texture::Storage::CompressedWhenOpaque, true},
      {"not asked", 0xFF336699u, false, Texture::Storage::Plain, false},
      {"translucent", 0x80336699u, false, Texture::Storage::CompressedWhenOpaque, false},
      {"with mipmaps", 0xFF336699u, true, Texture::Storage::CompressedWhenOpaque, false},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(64, 64);
    // Filling in place keeps the buffer's address, so the view sees the new pixels.
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), c.pixel);
    auto texture = Texture::fromBitmap(bitmap.view, c.mipmaps, nullptr, c.storage);
    ASSERT_TRUE(texture) << c.what;
    EXPECT_EQ(texture->compressed(), c.packed) << c.what;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.what;
    GLint format = 0;
    glBindTexture(GL_TEXTURE_2D, texture->id());
    // The driver's own format for level 0 is compared too, so compressed() cannot merely repeat
    // what was asked.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(format == GL_COMPRESSED_RGB_S3TC_DXT1_EXT, c.packed) << c.what;
  }
}

}  // namespace
}  // namespace qv
