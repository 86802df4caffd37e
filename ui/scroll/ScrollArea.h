#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/event/EventDispatcher.h"

namespace qv {

class Bitmap;
class BitmapData;
class Component;
class DisplayObjectContainer;
class MouseEvent;
class Shape;
class Sprite;

// The viewport of a scrollable layout: a masked window over a content holder dragged along one
// axis. A drag starts past a slop of 7 units; while the content moves, a device-resolution
// snapshot of it is shown in place of the live content; a release coasts on the smoothed last
// pointer steps, slowing linearly, and both ends are hard stops. Every offset change raises
// ComponentEvent::ON_SCROLL_AREA_PAN. The owner sizes, renders and refreshes it.
class ScrollArea : public EventDispatcher, public std::enable_shared_from_this<ScrollArea> {
 public:
  static constexpr int SWIPE_TOLERANCE = 7;

  struct Config {
    std::weak_ptr<Component> layout;
    bool horizontal = false;
    double contentPadding = 0;  // added twice to the content's extent
    // A drawn clip: its child "holder" holds the content, its child "frame" gives the size.
    std::shared_ptr<DisplayObjectContainer> contentClip;
    bool nonInteractiveContent = false;  // the content always shows as its snapshot
  };

  static std::shared_ptr<ScrollArea> create(const Config& config);
  ~ScrollArea() override;

  double x = 0, y = 0, width = 0, height = 0;

  const std::shared_ptr<DisplayObjectContainer>& holder() const { return holder_; }
  bool pan() const { return pan_; }
  bool horizontal() const { return horizontal_; }
  double holderX() const { return holderX_; }
  double holderY() const { return holderY_; }
  double velocity() const { return velocity_; }
  bool snapshotShown() const;

  // Mask and snapshot window at (x, y), width × height.
  void doSize();
  void renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  void cleanFrom(const std::shared_ptr<DisplayObjectContainer>& container);
  void destroy();
  bool destroyed() const { return destroyed_; }

  // Clamps and applies the offset and raises the pan notice; true when no limit was hit.
  bool calculatePan();
  // Offset × 100 / (window − content), 0 when the two are equal; not clamped.
  double scrollPercentage() const;
  // Follows a percentage from the bar, unless a drag or coast is running.
  void barUpdate(double percentage);
  void cacheContentAsBitmap();
  void clearCache();
  void clearHolderBackground();
  void renderHolderBackground();
  double contentHeight() const;
  double contentWidth() const;

  // Milliseconds per display frame, whole.
  static int msPerFrame();

 protected:
  ScrollArea() = default;
  void configure(const Config& config);

 private:
  Point pointer() const;
  double windowSize() const { return horizontal_ ? width : height; }
  double contentExtent() const { return horizontal_ ? contentWidth() : contentHeight(); }
  double& offset() { return horizontal_ ? holderX_ : holderY_; }
  double along(Point p) const { return horizontal_ ? p.x : p.y; }
  double across(Point p) const { return horizontal_ ? p.y : p.x; }

  void press(MouseEvent& event);
  void frameStep();
  void release();
  void computeVelocity();
  void catchTest();
  void stop();
  void endCoast();
  void startListening();
  void stopListening();
  void showSnapshot(bool shown);
  void placeHolder();

  std::weak_ptr<Component> layout_;
  bool horizontal_ = false;
  double contentPadding_ = 0;
  bool nonInteractive_ = false;
  std::shared_ptr<DisplayObjectContainer> holder_;
  std::shared_ptr<Shape> holderBackground_;
  std::shared_ptr<Shape> mask_;
  std::shared_ptr<BitmapData> bmpCache_;
  std::shared_ptr<BitmapData> shownCopy_;
  std::shared_ptr<Bitmap> bmpDisplay_;
  std::shared_ptr<Sprite> bmpHolder_;

  bool pan_ = false;
  bool mouseDown_ = false;
  bool destroyed_ = false;
  double holderX_ = 0, holderY_ = 0;
  double startHolderX_ = 0, startHolderY_ = 0;
  Point last_;       // whole units
  Point dragStart_;  // whole units
  Point delta_;
  double avgDelta_ = 0;
  double velocity_ = 0;
  std::int64_t coastStart_ = 0;
  double coastDuration_ = 0;
  int panCounter_ = 0;

  Subscription holderPress_;
  Subscription snapshotPress_;
  Subscription frames_;
  Subscription stageRelease_;
};

}  // namespace qv
