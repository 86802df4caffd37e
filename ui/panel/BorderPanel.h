#pragma once

#include "ui/panel/Panel.h"

namespace qv {

class Bitmap;
class TileHBorder;
class TileVBorder;

// The ornamental frame of large windows and boxes: four corner pictures and four tiled edge
// strips laid out for a size. It publishes the region (where the content goes) and the cover
// (where the window's background is filled), both including its margin, in whole units.
class BorderPanel : public Panel {
 public:
  static constexpr const char* kTopLeftSkin = "BorderCornerTopLeft";
  static constexpr const char* kBottomLeftSkin = "BorderCornerBottomLeft";
  static constexpr const char* kBottomRightSkin = "BorderCornerBottomRight";
  static constexpr const char* kTopRightSkin = "BorderCornerTopRight";

  static std::shared_ptr<BorderPanel> create(const Config& config);
  static std::shared_ptr<BorderPanel> create() { return create(Config{}); }
  ~BorderPanel() override;

  void setSize(int width, int height);

  int regionX() const { return regionX_; }
  int regionY() const { return regionY_; }
  int regionWidth() const { return regionWidth_; }
  int regionHeight() const { return regionHeight_; }
  int coverX() const { return coverX_; }
  int coverY() const { return coverY_; }
  int coverWidth() const { return coverWidth_; }
  int coverHeight() const { return coverHeight_; }

  const std::shared_ptr<TileVBorder>& leftBorder() const { return leftBorder_; }
  const std::shared_ptr<TileVBorder>& rightBorder() const { return rightBorder_; }
  const std::shared_ptr<TileHBorder>& topBorder() const { return topBorder_; }
  const std::shared_ptr<TileHBorder>& bottomBorder() const { return bottomBorder_; }
  const std::shared_ptr<Bitmap>& tlCornerBitmap() const { return tlCornerBitmap_; }
  const std::shared_ptr<Bitmap>& blCornerBitmap() const { return blCornerBitmap_; }
  const std::shared_ptr<Bitmap>& brCornerBitmap() const { return brCornerBitmap_; }
  const std::shared_ptr<Bitmap>& trCornerBitmap() const { return trCornerBitmap_; }

 protected:
  BorderPanel() = default;
  void configure(const Config& config);

 private:
  std::shared_ptr<TileVBorder> leftBorder_, rightBorder_;
  std::shared_ptr<TileHBorder> topBorder_, bottomBorder_;
  std::shared_ptr<Bitmap> tlCornerBitmap_, blCornerBitmap_, brCornerBitmap_, trCornerBitmap_;
  int regionX_ = 0, regionY_ = 0, regionWidth_ = 0, regionHeight_ = 0;
  int coverX_ = 0, coverY_ = 0, coverWidth_ = 0, coverHeight_ = 0;
};

}  // namespace qv
