#pragma once

#include <functional>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class Bitmap;
class BitmapData;
class Shape;

// A library image centred in the panel's box and clipped to it (or, with `fit`, scaled down to it). The panel
// holds its own copy of the pixels and frees them when destroyed. The pictures come through a seam that the
// image library fills at start-up (its getBitmapData, which returns a copy).
class BitmapPanel : public Panel {
 public:
  using ImageSource = std::function<std::shared_ptr<BitmapData>(const std::string& path)>;

  struct Config : Panel::Config {
    std::string image;  // an image library path
    bool fit = false;   // scaled down (never up, shape kept) to stand whole inside the box
  };

  static std::shared_ptr<BitmapPanel> create(const Config& config);
  static void setImageSource(ImageSource source);

  const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
  void doSize() override;
  void render() override;

 protected:
  BitmapPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Bitmap> bitmap_;
  std::shared_ptr<Shape> mask_;
  bool fit_ = false;
};

}  // namespace qv
