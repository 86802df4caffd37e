/*
 * Draws a display object into a fresh bitmap, saves bitmaps as PNG files and compares them with
 * stored golden images pixel by pixel. looksLikeGolden chains these steps: it renders, writes the
 * picture under the screens directory, then has matchesGolden judge it. A failed comparison also
 * saves the actual picture under golden-failures. With QUARVYN_UPDATE_GOLDEN set to 1 the golden
 * file is overwritten and nothing is compared.
 */
#include "support/render/RenderToPng.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "platform/display/Pixels.h"
#include "platform/render/Rasterizer.h"

namespace qv::test {

BitmapDataPtr renderToBitmap(const DisplayObject& object, const RenderOptions& options) {
  Matrix scale = Matrix::scaling(options.scale, options.scale);
  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    // If either side is missing, both are measured, from the origin to the scaled bounds' right
    // and bottom edges. Bounds from -5 to 20.3 give a width of 21, and the part left of zero falls
    // outside the picture.
    Rect bounds = object.boundsThrough(Matrix{}.concat(scale), true);
    width = std::max(1, int(std::ceil(bounds.right())));
    height = std::max(1, int(std::ceil(bounds.bottom())));
  }
  auto bitmap = BitmapData::create(width, height, true, options.background);
  if (!bitmap) return nullptr;
  cairo_t* cr = cairo_create(bitmap->surface());
  Rasterizer rasterizer(cr, {.caches = Rasterizer::CacheUse::None});
  // The object's own transform is left out; its looks are kept.
  Matrix undo = object.localMatrix().inverted();
  rasterizer.draw(object, undo.concat(scale), {});
  cairo_destroy(cr);
  // The drawing went straight to the surface, past the bitmap's own methods, so the change is
  // announced by hand.
  bitmap->changed();
  return bitmap;
}

bool writePng(const BitmapData& bitmap, const std::filesystem::path& path) {
  if (!bitmap.surface()) return false;
  std::error_code error;
  // The error is not looked at, because a directory that could not be made shows up as a failed
  // PNG write below.
  std::filesystem::create_directories(path.parent_path(), error);
  return cairo_surface_write_to_png(bitmap.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::filesystem::path renderToScreens(const DisplayObject& object, const std::string& relative,
                                      const RenderOptions& options) {
  std::filesystem::path path = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / relative;
  // The path is returned even when nothing was rendered or written, so it does not prove that the
  // file exists.
  if (auto bitmap = renderToBitmap(object, options)) writePng(*bitmap, path);
  return path;
}

::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& goldenDir,
                                         const std::string& name, int tolerance, double allowedShare) {
  std::filesystem::path golden =
      std::filesystem::path(QUARVYN_SOURCE_DIR) / "tests" / goldenDir / (name + ".png");
  const char* update = std::getenv("QUARVYN_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    if (!writePng(actual, golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  std::filesystem::path failed =
      std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "golden-failures" / (name + ".png");
  cairo_surface_t* expected = cairo_image_surface_create_from_png(golden.c_str());
  // For a missing or unreadable file cairo returns an error surface, not a null pointer, so the
  // status has to be asked.
  if (cairo_surface_status(expected) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(expected);
    writePng(actual, failed);
    return ::testing::AssertionFailure()
           << "no golden image " << golden << " (run with QUARVYN_UPDATE_GOLDEN=1)";
  }
  auto result = ::testing::AssertionSuccess();
  int width = cairo_image_surface_get_width(expected), height = cairo_image_surface_get_height(expected);
  // The sizes must agree before the pixel loop, which reads both images at the same coordinates.
  if (width != actual.width() || height != actual.height()) {
    result = ::testing::AssertionFailure() << name << ": size " << actual.width() << "x" << actual.height()
                                           << ", golden " << width << "x" << height;
  } else {
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(expected);
    const unsigned char* data = cairo_image_surface_get_data(expected);
    int stride = cairo_image_surface_get_stride(expected);
    long different = 0;
    int worst = 0;
    for (int y = 0; y < height; ++y) {
      // Rows lie stride bytes apart, which may be more than four bytes per pixel times the width.
      auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) {
        // Cairo stores colours multiplied by their alpha, so the golden's word is converted before
        // the channels are compared.
        std::uint32_t a = actual.getPixel32(x, y), b = pixels::unpremultiply(row[x]);
        int diff = 0;
        // The largest of the four channel differences counts: 0xFF102030 against 0xFF102533
        // differs by 3 in blue and 5 in green, so by 5.
        for (int shift = 0; shift < 32; shift += 8)
          diff = std::max(diff, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        // Colour hardly matters where a pixel is nearly transparent.
        if ((a >> 24) < 8 && (b >> 24) < 8) diff = std::abs(int(a >> 24) - int(b >> 24));
        // The worst difference also takes in pixels within the tolerance, though it is printed
        // only on failure.
        worst = std::max(worst, diff);
        if (diff > tolerance) ++different;
      }
    }
    // The share is taken of the whole picture: at 200 by 100 with 0.001 allowed, 20 differing
    // pixels pass and 21 fail.
    double share = double(different) / (double(width) * height);
    if (share > allowedShare)
      result = ::testing::AssertionFailure() << name << ": " << different << " pixels differ by more than "
                                             << tolerance << " (worst " << worst << ")";
  }
  cairo_surface_destroy(expected);
  if (!result) writePng(actual, failed);
  return result;
}

::testing::AssertionResult looksLikeGolden(const DisplayObject& object, const std::string& goldenDir,
                                           const std::string& name, const RenderOptions& options) {
  auto bitmap = renderToBitmap(object, options);
  if (!bitmap) return ::testing::AssertionFailure() << name << ": nothing rendered";
  writePng(*bitmap, std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / goldenDir / (name + ".png"));
  // Tolerance and allowed share are the defaults declared for matchesGolden; a test that needs
  // others calls it directly.
  return matchesGolden(*bitmap, goldenDir, name);
}

}  // namespace qv::test
