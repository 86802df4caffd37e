#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qv {

class DisplayObject;

// How a display object or picture is drawn into a bitmap.
struct DrawOptions {
  Matrix matrix;                                 // from the source's own units to the bitmap's pixels
  std::optional<ColorTransform> colorTransform;  // applied to the whole drawing
  std::optional<Rect> clipRect;                  // in the bitmap's pixels
  bool smoothing = false;                        // filter pictures when scaled
};

// A picture: 32-bit ARGB pixels, premultiplied, shared by every bitmap that shows it. dispose()
// frees the pixels at once (the picture then has no size); the bitmaps showing it draw nothing.
// A clone shares the pixels with its original until either is written to, which then gets a copy
// of its own first, so a picture handed out as a copy costs no memory until it is changed.
class BitmapData {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr std::int64_t kMaxPixels = 32ll << 20;

  // Null when a side is not positive or the picture would be too large. Opaque pictures keep
  // every pixel opaque. fillColor is unpremultiplied 0xAARRGGBB.
  static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
                                            std::uint32_t fillColor = 0xFFFFFFFF);
  // Decodes a PNG or JPEG held in memory; null when it cannot be read or is too large.
  static std::shared_ptr<BitmapData> decode(std::span<const std::uint8_t> bytes);

  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;
  ~BitmapData();

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const { return {0, 0, double(width_), double(height_)}; }
  bool transparent() const { return transparent_; }
  bool disposed() const { return surface_ == nullptr; }
  void dispose();

  // Unpremultiplied 0xAARRGGBB; 0 outside the picture.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  // Replaces the pixels of the rectangle (no blending).
  void fillRect(const Rect& rect, std::uint32_t argb);
  // Copies the source's rectangle to destination, replacing; parts outside either picture are skipped.
  void copyPixels(const BitmapData& source, const Rect& sourceRect, Point destination);
  // A new transparent picture of the rectangle's whole size; parts outside this one stay transparent.
  std::shared_ptr<BitmapData> crop(const Rect& rect) const;
  std::shared_ptr<BitmapData> clone() const;
  // Draws over what is there. A display object is drawn from its own units: its own position,
  // rotation, alpha, colour transform, filters and visibility are left out; its children's count.
  void draw(const DisplayObject& source, const DrawOptions& options = {});
  void draw(const BitmapData& source, const DrawOptions& options = {});
  // The smallest rectangle holding every pixel other than fully transparent black (0x00000000).
  Rect nonTransparentBounds() const;

  // For the renderer: the pixels as a cairo image surface (null once disposed), to read.
  cairo_surface_t* surface() const { return surface_; }
  // The same to write to directly, no longer shared with a clone. Call changed() afterwards.
  cairo_surface_t* writableSurface();
  // Whether the pixels are still shared with a clone (or the original).
  bool sharesPixels() const;
  std::uint64_t revision() const { return revision_; }
  void changed();
  // Display objects showing this picture, told when its pixels change.
  void addUser(const std::shared_ptr<DisplayObject>& user);
  void removeUser(const DisplayObject* user);

  // Adopts a cairo ARGB32 image surface.
  static std::shared_ptr<BitmapData> adopt(cairo_surface_t* surface, bool transparent = true);

 private:
  BitmapData(cairo_surface_t* surface, bool transparent);
  std::uint32_t* row(int y) const;
  // Gives this picture pixels of its own before a write.
  void unshare();

  cairo_surface_t* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool transparent_ = true;
  std::uint64_t revision_ = 1;
  std::vector<std::weak_ptr<DisplayObject>> users_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace qv
