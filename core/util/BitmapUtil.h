#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Rect.h"

namespace qv {

class Bitmap;
class DisplayObject;

// Picture operations the screens share: cutting out, scaling, the square power-of-two pictures
// 3D textures are made from, mirroring and turning, and sizing objects to cover or fit a box.
// Every operation that makes a new picture leaves its source untouched.
class BitmapUtil {
 public:
  BitmapUtil() = delete;

  static constexpr int MAX_SIZE = 2048;

  // A width and a height alone, for working out a size without a display object.
  struct Box {
    double width = 0;
    double height = 0;
    bool operator==(const Box&) const = default;
  };

  // The region (fractions cut) drawn with smoothing over opaque white, as a bitmap that snaps to
  // whole pixels and smooths when scaled. Shows nothing when the region is empty or too large.
  static std::shared_ptr<Bitmap> crop(double x, double y, double width, double height,
                                      const BitmapData& source);
  static std::shared_ptr<Bitmap> crop(double x, double y, double width, double height,
                                      const DisplayObject& source);
  // The rectangle's pixels copied one to one; parts outside the source stay transparent.
  static BitmapDataPtr cropBitmapData(const BitmapData& source, const Rect& rect);
  // Scaled by the factor's absolute value, at least 1 x 1, without smoothing; null for a factor
  // that is not a number or a result too large for a picture.
  static BitmapDataPtr scaleBitmapData(const BitmapData& source, double factor);
  // A transparent square whose side is the best power of two for the larger scaled side (at most
  // MAX_SIZE), with the source stretched over all of it, smoothed.
  static BitmapDataPtr scaleBitmapDataTexture(const BitmapData& source, double factor);
  // The same picture when neither flag is set; else a mirrored copy over opaque white (both flags
  // mirror both ways).
  static BitmapDataPtr flip(bool vertical, bool horizontal, const BitmapDataPtr& source);
  // An opaque picture with the sides swapped, black at first, with the source turned by the angle
  // (clockwise) about its centre placed at the centre. Meant for quarter turns.
  static BitmapDataPtr rotate(double degrees, const BitmapData& source);

  // Resizes the object to cover the box (one side matches, the other reaches past it) and returns
  // it. A box or object without a positive size leaves the object as it is.
  static DisplayObject& fit(DisplayObject& object, double boxWidth, double boxHeight);
  static Box fit(Box object, double boxWidth, double boxHeight);
  // Resizes the object to fit inside the box (matching the box's height wins a tie).
  static DisplayObject& fitInside(DisplayObject& object, double boxWidth, double boxHeight);
  static Box fitInside(Box object, double boxWidth, double boxHeight);
};

}  // namespace qv
