/*
 * Copies the caller's words into a cairo image surface and has cairo encode it as PNG; false means
 * that the size did not fit, or the surface or the writing failed.
 */
#include "platform/screen/PngWriter.h"

#include <cairo.h>

#include <cstring>
#include <system_error>

namespace qv {

bool PngWriter::write(const std::filesystem::path& path, const std::vector<std::uint32_t>& argb, int width,
                      int height) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) return false;
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Cairo chooses the stride, which may exceed width * 4, so the rows are copied one by one.
  for (int y = 0; y < height; ++y)
    std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                argb.data() + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width) * 4);
  // Pixels written directly into the surface must be announced before cairo uses them again.
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace qv
