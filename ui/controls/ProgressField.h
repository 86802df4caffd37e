#pragma once

#include "ui/controls/Control.h"

namespace qv {

class TweenGroup;

// A bar whose `fill` grows from the left of its `bgr` frame to follow a value between min and
// max: 0.5 s with the default ease each time the target width changes, from empty after every
// layout. Its full width is the control's width less 34.
class ProgressField : public Control {
 public:
  struct Config : Control::Config {
    int min = 0;  // 0: 0
    int max = 0;  // 0: 100
  };

  static constexpr const char* kSkin = "ProgressField";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"fill"};
  static constexpr double kFillInset = 34;    // the frame's ends beside the full fill
  static constexpr double kFillMargin = 6;    // the frame's edges above and below the fill
  static constexpr double kMinFillWidth = 1;  // no wider, the fill is hidden

  static std::shared_ptr<ProgressField> create(const Config& config);
  static std::shared_ptr<ProgressField> create() { return create(Config{}); }
  ~ProgressField() override;

  int min() const { return min_; }
  int max() const { return max_; }
  // May change before a value is set.
  void setMax(int max) { max_ = max; }
  double fullWidth() const { return fullWidth_; }
  // The width the fill is going to (where it stands once the tween has run).
  double targetWidth() const { return targetWidth_; }
  const std::shared_ptr<DisplayObject>& fill() const { return fill_; }
  const std::shared_ptr<TweenGroup>& tweens() const { return tweens_; }

  void setValue(const std::string& value) override;
  // Sets the fill's width; a fill no wider than kMinFillWidth is hidden.
  static void placeFill(DisplayObject& fill, double width);
  void doSize() override;

 protected:
  ProgressField();
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  int min_ = 0;
  int max_ = 100;
  double fullWidth_ = 0;
  double targetWidth_ = 0;
  std::shared_ptr<DisplayObject> fill_;
  std::shared_ptr<TweenGroup> tweens_;
};

}  // namespace qv
