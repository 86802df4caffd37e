#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/section/SectionBackground.h"
#include "ui/visual/Widget.h"

namespace qv {

class BitmapData;

// The full-screen picture behind the login and lobby screens, handed on from section to section.
// The picture covers a box 10 units larger than the stage each way, centred, and fades in when UI
// animations are on. The image comes through ShellImages (the image library); without it, or until
// it arrives, a drawn scene of the same mood stands in.
class PageBackground : public Widget, public SectionBackground {
 public:
  static constexpr const char* kImagePath = "/data/menu/menu_eviorment.jpg";
  static constexpr const char* kDrawnSkin = "PageBackdrop";
  static constexpr double kOverscan = 10;

  static std::shared_ptr<PageBackground> create();
  ~PageBackground() override;

  bool rendered() const override { return Component::rendered(); }
  void doLayout() override { Component::doLayout(); }
  // Fades the shown background out when UI animations are on; otherwise nothing.
  void fade() override;
  void dispose() override { Component::dispose(); }
  void render() override;
  // The component's show stays in reach beside the picture's below.
  using Widget::show;

  // The picture as it stands (the image, or the drawn scene) and whether it is the image.
  const std::shared_ptr<DisplayObject>& picture() const { return picture_; }
  bool showsImage() const { return showsImage_; }

 protected:
  PageBackground() = default;
  void built() override;
  void teardown() override;

 private:
  void show(std::shared_ptr<DisplayObject> picture, double width, double height, bool image);
  void fitPicture();
  // The picture's size covering the stage plus the overscan, its proportion kept.
  std::pair<double, double> coverSize(double width, double height) const;
  void imageArrived(const std::shared_ptr<BitmapData>& image);

  std::shared_ptr<DisplayObject> picture_;
  double pictureWidth_ = 0;
  double pictureHeight_ = 0;
  bool showsImage_ = false;
  bool requested_ = false;
};

}  // namespace qv
