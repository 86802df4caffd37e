#pragma once

#include "platform/display/Point.h"
#include "ui/panel/Panel.h"

namespace qv {

class Bitmap;
class BitmapData;
class Shape;
class Sprite;

// One item larger than the panel, seen through a rectangular view and dragged freely on both axes
// (a world map, a tournament bracket). A drag starts past a slop of 7 units and moves a
// device-resolution snapshot; the live content moves once, when the finger lifts. No coast, no bar.
// The named callback "pan" runs with the panel after every programmatic move and at the end of
// every press on the content.
class PanPanel : public Panel {
 public:
  static constexpr int SWIPE_TOLERANCE = 7;

  static std::shared_ptr<PanPanel> create(const Config& config);
  ~PanPanel() override;

  bool pan() const { return pan_; }
  double holderX() const { return holderX_; }
  double holderY() const { return holderY_; }
  const std::shared_ptr<Sprite>& holder() const { return holder_; }
  double viewWidth() const { return viewWidth_; }
  double viewHeight() const { return viewHeight_; }

  void redoPan();
  // Brings the content point to the middle of the view, as near as the range allows.
  void panTo(Point point);
  void clearCache();

  void doSize() override;
  void doWrap() override;
  void update(ComponentEvent* event) override;
  void render() override;
  void clean() override;

 protected:
  PanPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  // A subclass may supply its own drawn mask before the panel is configured.
  void setMaskShape(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }

 private:
  Point pointer() const;
  void press();
  void frameStep();
  void release();
  void stop();
  void calculatePan();
  void takeSnapshot();
  void placeHolder();
  void firePan();

  std::shared_ptr<DisplayObject> mask_;
  std::shared_ptr<Sprite> holder_;
  std::shared_ptr<BitmapData> bmpCache_;
  std::shared_ptr<BitmapData> shownCopy_;
  std::shared_ptr<Bitmap> bmpDisplay_;
  double viewWidth_ = 0, viewHeight_ = 0;
  double holderX_ = 0, holderY_ = 0;
  double startHolderX_ = 0, startHolderY_ = 0;
  Point start_, current_;
  int panCounter_ = 0;
  bool pan_ = false;
  Subscription press_;
  Subscription frames_;
  Subscription stageRelease_;
};

}  // namespace qv
