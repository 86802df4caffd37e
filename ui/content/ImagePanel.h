#pragma once

#include <memory>

#include "ui/interaction/InteractivePanel.h"

namespace qv {

class DisplayObject;
class Shape;
class Sprite;

// A masked interactive image: the picture sits in the interaction clip, which a rectangle of the
// panel's size clips. Subclasses (avatar and card buttons, promotion pictures) put their image in
// the clip and place it with centerClipImage or fitClipImage.
class ImagePanel : public InteractivePanel {
 public:
  struct Config : InteractivePanel::Config {
    bool fitWidth = false;   // take the parent's inner width
    bool fitHeight = false;  // take the parent's inner height
  };

  static std::shared_ptr<ImagePanel> create(const Config& config);

  double aspectRatio() const { return aspectRatio_; }
  const std::shared_ptr<Shape>& mask() const { return mask_; }
  // Puts the interaction clip so an image of another size is centred in the panel.
  void centerClipImage(const DisplayObject& image);
  // Scales an image to the panel's height (or width), keeping its proportions.
  void fitClipImage(DisplayObject& image, bool byHeight);

  void doSize() override;
  void render() override;
  void clean() override;

 protected:
  ImagePanel() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;
  // Width over height; 0: none.
  void setAspectRatio(double ratio) { aspectRatio_ = ratio; }

 private:
  std::shared_ptr<Sprite> clip_;
  std::shared_ptr<Shape> mask_;
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  double aspectRatio_ = 0;
  bool masked_ = false;
};

}  // namespace qv
