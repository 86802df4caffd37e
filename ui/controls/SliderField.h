#pragma once

#include <memory>
#include <string>

#include "ui/controls/Control.h"

namespace qv {

class SimpleButton;

// A stepped slider turning a whole number of units, out of `amount` available, into a result:
// each unit is worth 1 / ratio of it. The knob moves between the minus and the plus button in
// whole-unit steps, the buttons step by one unit, and setting the value (the result wanted)
// chooses the fewest units that cover it. Until a ratio is known the slider only holds the value.
// Skin: `decrement`, `increment` and `handle` (the knob); the base drives `bgr` and `label`.
class SliderField : public Control {
 public:
  struct Config : Control::Config {
    int amount = 0;    // units available; 0: none given
    double ratio = 0;  // units per result unit; taken when above 0
  };

  static constexpr const char* kSkin = "SliderField";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"decrement", "handle", "increment"};
  static constexpr double kButtonGap = 18;  // between the plus button and the right edge

  static std::shared_ptr<SliderField> create(const Config& config);
  ~SliderField() override;

  // The result as decimal text.
  std::string value() const override;
  // Chooses the units for the wanted result (no change notice).
  void setValue(const std::string& value) override;
  int amount() const { return amount_; }
  void setAmount(int amount);
  double ratio() const { return ratio_; }
  // Rates of 0 or below are refused.
  void setRatio(double ratio);
  int currentAmount() const { return currentAmount_; }
  int result() const { return result_; }
  // The result one unit is worth; not a number while the ratio is unknown.
  double step() const;
  bool dragging() const { return dragging_; }

  // The knob's limits and travel per unit, from the skin as it stands.
  double leftStop() const;
  double rightStop() const;
  double pixelsPerUnit() const;

  const std::shared_ptr<SimpleButton>& incrementButton() const { return increment_; }
  const std::shared_ptr<SimpleButton>& decrementButton() const { return decrement_; }
  const std::shared_ptr<SimpleButton>& handle() const { return handle_; }

  void doSize() override;

 protected:
  SliderField() = default;
  void configure(const Config& config);
  void init() override;

 private:
  bool rated() const;
  void placeKnob();
  void plus();
  void minus();
  void startDrag(double pointerX);
  void drag(double pointerX);

  int amount_ = 0;
  int currentAmount_ = 0;
  int result_ = 0;
  double ratio_ = 0;  // 0: unknown
  bool dragging_ = false;
  int dragKnobX_ = 0;
  int dragPointerX_ = 0;
  std::shared_ptr<SimpleButton> increment_;
  std::shared_ptr<SimpleButton> decrement_;
  std::shared_ptr<SimpleButton> handle_;
};

}  // namespace qv
