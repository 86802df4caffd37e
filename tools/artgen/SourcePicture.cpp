/*
 * Loads a picture file into a cairo surface, choosing the decoder by the extension. JPEG files are
 * decoded row by row with libjpeg and packed into cairo's pixels; other files go to cairo's PNG
 * reader. A file that cannot be opened gives null.
 */
#include "SourcePicture.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace qv::artgen {

namespace {
// The manager must stay the first member, because the handler casts libjpeg's pointer to it back
// to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process.
void onJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

SurfacePtr readJpeg(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onJpegError;
  cairo_surface_t* surface = nullptr;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  // Must be set between reading the header and starting; the row buffer counts on three bytes per
  // pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height));
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> row(info.output_width * 3);
  while (info.output_scanline < info.output_height) {
    unsigned char* line = row.data();
    const unsigned y = info.output_scanline;
    jpeg_read_scanlines(&info, &line, 1);
    // Rows are found by the stride, which may exceed width * 4. Red 255, green 128, blue 0 becomes
    // 0xFFFF8000.
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
    for (unsigned x = 0; x < info.output_width; ++x)
      out[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  cairo_surface_mark_dirty(surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  return SurfacePtr(surface);
}
}  // namespace

SurfacePtr readPicture(const std::filesystem::path& file) {
  const auto extension = file.extension().string();
  if (extension == ".jpg" || extension == ".jpeg") return readJpeg(file);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
  // On failure cairo returns an error surface, not null, and it still has to be destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return SurfacePtr(surface);
}

}  // namespace qv::artgen
