#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "ui/window/Window.h"

namespace qv {

// An animated close-up of any picture: it grows from a point (its top-left corner there, at 0.3
// of its size and transparent) to the largest size that fits the stage less 100 units each way,
// centred, in 0.3 s. It takes the picture as its own and destroys it with itself. With
// clickAnywhereClose a click on it closes it.
class DisplayObjectCloseup : public Window {
 public:
  struct Config : Window::Config {
    std::shared_ptr<DisplayObject> displayObject;  // required
    Point fromPosition;                            // logical UI units
    bool clickAnywhereClose = false;
  };

  static constexpr double kStageMargin = 100;
  static constexpr double kStartScale = 0.3;
  static constexpr double kGrowSeconds = 0.3;

  static std::shared_ptr<DisplayObjectCloseup> create(const Config& config);
  ~DisplayObjectCloseup() override;

  const std::shared_ptr<DisplayObject>& displayObject() const { return picture_; }

  void clean() override;

 protected:
  DisplayObjectCloseup() = default;
  void configure(const Config& config);
  std::shared_ptr<Animation> createShowTimeline() override;
  void teardown() override;

 private:
  std::shared_ptr<DisplayObject> picture_;
  Point fromPosition_;
  Subscription click_;
};

}  // namespace qv
