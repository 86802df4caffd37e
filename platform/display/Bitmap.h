#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace qv {

enum class PixelSnapping {
  Never,
  Auto,    // on whole device pixels while neither scaled nor rotated
  Always,  // always on whole device pixels
};

// Shows a picture. The picture is shared: several bitmaps may show one, and a bitmap can let go of
// it (setBitmapData(nullptr)) without freeing it.
class Bitmap : public DisplayObject {
 public:
  static std::shared_ptr<Bitmap> create(BitmapDataPtr data = nullptr, bool smoothing = false,
                                        PixelSnapping snapping = PixelSnapping::Auto);
  ~Bitmap() override;

  const BitmapDataPtr& bitmapData() const { return data_; }
  void setBitmapData(BitmapDataPtr data);
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool smoothing);
  PixelSnapping pixelSnapping() const { return snapping_; }
  void setPixelSnapping(PixelSnapping snapping);

  Rect contentBounds() const override;
  void paintContent(cairo_t* cr, const PaintOptions& options) const override;

 protected:
  Bitmap() = default;

 private:
  BitmapDataPtr data_;
  bool smoothing_ = false;
  PixelSnapping snapping_ = PixelSnapping::Auto;
};

}  // namespace qv
