/*
 * Checks the pixel store behind bitmaps: filling, copying, cropping, measuring, sharing between
 * clones, disposing, decoding and scaled drawing. Colours are written and read as 0xAARRGGBB with
 * unpremultiplied channels, so half-transparent results are compared with a small tolerance. The
 * images to decode are encoded in memory by the two helpers below, through cairo for PNG and
 * SDL_image for JPEG, so no picture files are needed.
 */
#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/ImageDecoder.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace qv {
namespace {

// Cairo hands over the PNG in pieces, in order, and each piece is appended to the vector. The
// lambda captures nothing, as a C callback must, so the vector reaches it through the closure
// pointer.
std::vector<std::uint8_t> encodePng(const BitmapData& bitmap) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_write_to_png_stream(
      bitmap.surface(),
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

// The memory stream cannot grow, so it gets a buffer of 1 MiB, ample for the tiny pictures used
// here. The write position then tells how many bytes are JPEG, and it has to be read before the
// stream is closed.
std::vector<std::uint8_t> encodeJpeg(int width, int height, std::uint32_t rgb) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF000000 | rgb);
  std::vector<std::uint8_t> bytes(1 << 20);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  IMG_SaveJPG_RW(surface, out, 0, 95);
  bytes.resize(std::size_t(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST(BitmapData, CreatesFillsAndReadsUnpremultipliedPixels) {
  auto bitmap = BitmapData::create(4, 3);
  EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFFFFFFFu) << "opaque white unless told otherwise";
  bitmap->fillRect({1, 1, 2, 1}, 0x80FF0000);
  EXPECT_NEAR(double(bitmap->getPixel32(1, 1) >> 24), 0x80, 1);
  EXPECT_EQ(bitmap->getPixel32(1, 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(bitmap->getPixel32(-1, 0), 0u);
  // The fill colour has zero alpha, but a bitmap created without transparency reads back with
  // alpha 0xFF.
  auto opaque = BitmapData::create(2, 2, false, 0x00123456);
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF123456u) << "an opaque picture stays opaque";
  // A side of zero or one above kMaxSide yields null instead of an empty bitmap, so callers must
  // check the result.
  EXPECT_EQ(BitmapData::create(0, 10), nullptr);
  EXPECT_EQ(BitmapData::create(BitmapData::kMaxSide + 1, 1), nullptr);
}

TEST(BitmapData, CopyPixelsReplacesAndCropKeepsOutsideTransparent) {
  auto source = BitmapData::create(10, 10, true, 0x80FF0000);
  auto target = BitmapData::create(10, 10, true, 0xFF00FF00);
  // The rectangle spans 5 to 15 but the source ends at 10, so only 5 x 5 pixels land at the
  // target's corner. That covers (2, 2) and leaves (7, 7) alone.
  target->copyPixels(*source, {5, 5, 10, 10}, {0, 0});  // half of it outside the source
  EXPECT_NEAR(double(target->getPixel32(2, 2) >> 24), 0x80, 1) << "replaced, not blended";
  EXPECT_EQ(target->getPixel32(7, 7), 0xFF00FF00u) << "what lay outside the source is left";
  // The crop keeps the size asked for. Its pixel (0, 0) is the source's (8, 8), while (3, 3) would
  // be (11, 11), beyond the edge at 10.
  auto crop = source->crop({8, 8, 4, 4});
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->width(), 4);
  EXPECT_NE(crop->getPixel32(0, 0), 0u);
  EXPECT_EQ(crop->getPixel32(3, 3), 0u) << "outside the source: transparent";
}

TEST(BitmapData, NonTransparentBoundsOfADrawnShape) {
  auto shape = Shape::create();
  // An alpha of 0.01 is about 2.5 of 255, which is still above zero once stored.
  shape->graphics().beginFill(0x000000, 0.01);  // nearly invisible still counts
  shape->graphics().drawRect(10, 5, 100, 40);
  auto bitmap = BitmapData::create(200, 100, true, 0);
  bitmap->draw(*shape);
  EXPECT_EQ(bitmap->nonTransparentBounds(), (Rect{10, 5, 100, 40}));
  auto empty = BitmapData::create(5, 5, true, 0);
  EXPECT_TRUE(empty->nonTransparentBounds().isEmpty());
}

TEST(BitmapData, SharedPixelsAndDispose) {
  auto data = BitmapData::create(8, 8, true, 0xFF0000FF);
  auto first = Bitmap::create(data);
  auto second = Bitmap::create(data);
  std::uint64_t before = first->contentRevision();
  data->fillRect(data->rect(), 0xFFFF0000);
  EXPECT_GT(first->contentRevision(), before) << "every bitmap showing the pixels redraws";
  second->setBitmapData(nullptr);
  EXPECT_FALSE(data->disposed()) << "letting go does not free the pixels";
  // A disposed bitmap acts as empty for all who still hold it: its width is 0, pixels read as 0,
  // writes do nothing and clone() gives null.
  data->dispose();
  EXPECT_TRUE(data->disposed());
  EXPECT_EQ(data->width(), 0);
  EXPECT_TRUE(first->contentBounds().isEmpty());
  EXPECT_EQ(data->getPixel32(0, 0), 0u);
  data->fillRect({0, 0, 1, 1}, 0xFFFFFFFF);  // harmless after dispose
  EXPECT_EQ(data->clone(), nullptr);
}

// A clone costs nothing until one of the two is written to; every kind of write gives the
// writer pixels of its own and leaves the other as it was.
TEST(BitmapData, ACloneSharesThePixelsUntilEitherIsWritten) {
  using Write = void (*)(BitmapData&);
  // Every entry must leave green at (1, 1), since the loop below reads that pixel to see that the
  // write arrived.
  const std::pair<const char*, Write> writes[] = {
      {"setPixel32", [](BitmapData& b) { b.setPixel32(1, 1, 0xFF00FF00); }},
      {"fillRect",
       [](BitmapData& b) {
         b.fillRect({0, 0, 2, 2}, 0xFF00FF00);
       }},
      {"copyPixels",
       [](BitmapData& b) {
         b.copyPixels(*BitmapData::create(2, 2, true, 0xFF00FF00), {0, 0, 2, 2}, {0, 0});
       }},
      {"draw", [](BitmapData& b) { b.draw(*BitmapData::create(2, 2, true, 0xFF00FF00)); }},
      {"writableSurface", [](BitmapData& b) {
         // Asking for the writable surface is what parts the two bitmaps. Cairo then paints behind
         // the bitmap's back, so changed() has to report the new pixels.
         cairo_t* cr = cairo_create(b.writableSurface());
         cairo_set_source_rgb(cr, 0, 1, 0);
         cairo_paint(cr);
         cairo_destroy(cr);
         b.changed();
       }}};
  for (const auto& [what, write] : writes)
    for (bool writeTheClone : {true, false}) {
      // Both directions are tried, as a write to the original must not show in the clone any more
      // than the reverse. Until the write, the two return the very same surface pointer.
      auto original = BitmapData::create(4, 4, true, 0xFFFF0000);
      auto copy = original->clone();
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->surface(), original->surface()) << what;
      EXPECT_TRUE(original->sharesPixels()) << what;
      write(writeTheClone ? *copy : *original);
      const auto& written = writeTheClone ? copy : original;
      const auto& untouched = writeTheClone ? original : copy;
      EXPECT_NE(copy->surface(), original->surface()) << what;
      EXPECT_FALSE(written->sharesPixels()) << what;
      EXPECT_EQ(written->getPixel32(1, 1), 0xFF00FF00u) << what;
      EXPECT_EQ(untouched->getPixel32(1, 1), 0xFFFF0000u) << what << " left the other alone";
    }
  auto original = BitmapData::create(4, 4, true, 0xFFFF0000);
  auto copy = original->clone();
  original->dispose();
  EXPECT_EQ(copy->getPixel32(2, 2), 0xFFFF0000u) << "disposing one leaves the other its pixels";
  // With the original gone the copy is the sole owner, so a later write needs no pixels of its
  // own.
  EXPECT_FALSE(copy->sharesPixels());
}

TEST(BitmapData, DecodesPngAndJpeg) {
  auto original = BitmapData::create(6, 4, true, 0x80FF8000);
  auto png = BitmapData::decode(encodePng(*original));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 6);
  EXPECT_EQ(png->height(), 4);
  EXPECT_NEAR(double(png->getPixel32(3, 2) >> 24), 0x80, 1);
  EXPECT_NEAR(double((png->getPixel32(3, 2) >> 16) & 0xFF), 0xFF, 2);
  auto jpegBytes = encodeJpeg(16, 8, 0x2050A0);
  auto size = ImageDecoder::peekSize(jpegBytes);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 16);
  EXPECT_EQ(size->height, 8);
  auto jpeg = BitmapData::decode(jpegBytes);
  ASSERT_TRUE(jpeg);
  std::uint32_t pixel = jpeg->getPixel32(8, 4);
  // JPEG has no alpha, so the decoded pixel must be opaque. Its compression is lossy, hence the
  // tolerance of 6 on the blue channel.
  EXPECT_EQ(pixel >> 24, 0xFFu);
  EXPECT_NEAR(double(pixel & 0xFF), 0xA0, 6);
}

TEST(BitmapData, RefusesBrokenAndOversizedImagesBeforeDecoding) {
  std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5};
  EXPECT_EQ(BitmapData::decode(garbage), nullptr);
  auto png = encodePng(*BitmapData::create(2, 2));
  auto huge = png;
  // Claim 100000 x 100000 in the header.
  for (int offset : {16, 20}) {
    // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type,
    // which puts the width at byte 16 and the height at byte 20. Both are big-endian, and
    // 0x000186A0 is 100000.
    huge[offset] = 0x00, huge[offset + 1] = 0x01, huge[offset + 2] = 0x86, huge[offset + 3] = 0xA0;
  }
  EXPECT_EQ(BitmapData::decode(huge), nullptr);
  auto truncated = png;
  // The signature and the header chunk take 33 bytes, so a cut at 40 keeps a valid size but no
  // pixel data.
  truncated.resize(40);
  EXPECT_EQ(BitmapData::decode(truncated), nullptr);
}

TEST(BitmapData, DrawsAnotherPictureScaledAndSmoothed) {
  auto small = BitmapData::create(2, 1, true, 0xFF000000);
  small->setPixel32(1, 0, 0xFFFFFFFF);
  auto big = BitmapData::create(4, 2, true, 0);
  // Doubled, the black pixel covers columns 0 and 1 and the white one columns 2 and 3. The checks
  // look at columns 1 and 2, on both sides of the edge, where smoothing would mix in grey.
  big->draw(*small, {.matrix = Matrix::scaling(2, 2)});
  EXPECT_EQ(big->getPixel32(1, 1), 0xFF000000u) << "without smoothing, whole pixels";
  EXPECT_EQ(big->getPixel32(2, 1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace qv
