#pragma once

#include <cstdint>
#include <optional>
#include <span>

typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// PNG and JPEG from memory into premultiplied ARGB32 surfaces. The size is read from the header and
// checked before anything is decoded, so a hostile file cannot make us allocate a huge picture.
class ImageDecoder {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  // The size a PNG or JPEG header declares, or none when it is neither or is malformed.
  static std::optional<Size> peekSize(std::span<const std::uint8_t> bytes);
  // A new surface (the caller owns it), or null.
  static cairo_surface_t* decode(std::span<const std::uint8_t> bytes, int maxSide, std::int64_t maxPixels);
};

}  // namespace qv
