/*
 * Turns a canvas into PNG or JPEG file bytes held in memory. Both functions flush the cairo
 * surface first; PNG is written by cairo through a callback, while JPEG rows are unpacked from the
 * raw pixels and passed to libjpeg.
 */
#include "ImageEncoder.h"

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace qv::artgen::encode {

namespace {
// Cairo may call this several times for one image, so each piece is appended to the vector behind
// closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<std::uint8_t> png(const Canvas& canvas) {
  std::vector<std::uint8_t> out;
  cairo_surface_flush(canvas.surface());
  cairo_surface_write_to_png_stream(canvas.surface(), &appendBytes, &out);
  return out;
}

std::vector<std::uint8_t> jpeg(const Canvas& canvas, int quality) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  int stride = cairo_image_surface_get_stride(canvas.surface());
  int width = canvas.width(), height = canvas.height();

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before the compressor is created, since creation can
  // already report errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one and enlarges it as needed; the caller has to free
  // it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, and they would overwrite a quality set earlier.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  // jpeg_write_scanlines() advances next_scanline, which ends the loop. Rows are found by the
  // stride in bytes, as they may be padded.
  while (info.next_scanline < info.image_height) {
    auto* pixels = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < width; ++x) {  // premultiplied over black is the stored colour itself
      // A pixel of 0xff3366cc gives the bytes 0x33, 0x66, 0xcc.
      row[3 * x] = static_cast<unsigned char>((pixels[x] >> 16) & 0xff);
      row[3 * x + 1] = static_cast<unsigned char>((pixels[x] >> 8) & 0xff);
      row[3 * x + 2] = static_cast<unsigned char>(pixels[x] & 0xff);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffer and size are final only after jpeg_finish_compress(), and destroying the compressor
  // does not free the buffer.
  std::vector<std::uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace qv::artgen::encode
