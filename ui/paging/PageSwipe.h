#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"
#include "platform/event/Subscription.h"

namespace qv {

class DisplayObject;

// A horizontal swipe over a page area. Once the pointer has moved more than 7 units on either
// axis the gesture is given up when it moved more than 7 units vertically (a vertical drag
// scrolls the page instead), and goes on otherwise; a horizontal movement of more than 40 units
// reports "left" (towards smaller x) or "right", once per press.
// Stands in for the toolkit's swipe gesture until that exists; it plays no feedback animation.
class PageSwipe : public std::enable_shared_from_this<PageSwipe> {
 public:
  static constexpr double kSlop = 7;
  static constexpr double kDistance = 40;
  enum class Direction { Left, Right };

  static std::shared_ptr<PageSwipe> create(std::shared_ptr<DisplayObject> target,
                                           std::function<void(Direction)> onSwipe);
  void destroy();

 private:
  PageSwipe() = default;
  void press();
  void frame();
  void end();
  Point pointer() const;

  std::weak_ptr<DisplayObject> target_;
  std::function<void(Direction)> onSwipe_;
  Point start_;
  bool tracking_ = false;
  bool started_ = false;
  Subscription press_;
  Subscription frames_;
  Subscription release_;
};

}  // namespace qv
