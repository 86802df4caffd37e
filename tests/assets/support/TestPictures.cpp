/*
 * Makes plain PNG files with cairo in memory and lays them out as a content folder, with a list of
 * names beside the pictures.
 */
#include "assets/support/TestPictures.h"

#include <cairo.h>

#include <fstream>

namespace qv::test {

std::string pngBytes(int width, int height, std::uint32_t argb) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Each channel is scaled to 0..1: 0xFF336699 gives red 0.2, green 0.4, blue 0.6 and alpha 1.
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        // Cairo delivers the file in pieces, so each one is appended.
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

void writePackagedFolder(const std::filesystem::path& root, const std::vector<std::string>& paths) {
  std::filesystem::create_directories(root / "manifest");
  std::ofstream list(root / "manifest" / "packaged-images.txt");
  int side = 8;
  for (const auto& path : paths) {
    list << path << "\n";
    // Paths start with a slash, which must go: joining an absolute path would replace the root.
    auto file = root / "packaged" / path.substr(1);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << pngBytes(side, side / 2);
    // Widths run 8, 16, 24, so a picture can be told by its size.
    side += 8;
  }
}

}  // namespace qv::test
