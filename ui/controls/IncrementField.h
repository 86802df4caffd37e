#pragma once

#include <optional>

#include "ui/controls/Control.h"

namespace qv {

class SimpleButton;

// A number between a minus and a plus button, held as text. The skin's `label` shows the label,
// a colon, a blank and the value (the value alone when the label is drawn above the control).
// A step goes only while the value is inside its bound before the step (the result is not cut to
// the bound), and fires the change notification.
class IncrementField : public Control {
 public:
  struct Config : Control::Config {
    std::optional<double> min;  // none: no lower bound
    std::optional<double> max;
    double step = 0;  // 0: 1
  };

  static constexpr const char* kSkin = "IncrementFieldFramed";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"decrement", "increment", "label"};

  static std::shared_ptr<IncrementField> create(const Config& config);
  static std::shared_ptr<IncrementField> create() { return create(Config{}); }
  ~IncrementField() override;

  std::optional<double> min() const { return min_; }
  std::optional<double> max() const { return max_; }
  double step() const { return step_; }
  // Digits after the point of the values: those of a step strictly between -1 and 1, else 0.
  int precision() const { return precision_; }

  void setValue(const std::string& value) override;
  void setLabel(const std::string& text) override;
  bool disabledIncrement() const { return disabledIncrement_; }
  void setDisabledIncrement(bool disabled);
  bool disabledDecrement() const { return disabledDecrement_; }
  void setDisabledDecrement(bool disabled);
  const std::shared_ptr<SimpleButton>& incrementButton() const { return increment_; }
  const std::shared_ptr<SimpleButton>& decrementButton() const { return decrement_; }
  const std::shared_ptr<TextField>& valueText() const { return valueText_; }

  void doSize() override;

  // The value's text for a number: the shortest decimal text, or exactly `precision` decimals.
  static std::string formatNumber(double number, int precision);
  // Digits after the point in the shortest decimal text of a step strictly between -1 and 1.
  static int precisionOf(double step);

 protected:
  IncrementField() = default;
  void configure(const Config& config);
  void init() override;
  // Both buttons, not the whole skin.
  void showDisabled(bool disabled) override;

 private:
  void redraw();
  void stepBy(double delta);
  static void showButton(SimpleButton& button, bool disabled);

  std::optional<double> min_;
  std::optional<double> max_;
  double step_ = 1;
  int precision_ = 0;
  bool disabledIncrement_ = false;
  bool disabledDecrement_ = false;
  std::shared_ptr<SimpleButton> increment_;
  std::shared_ptr<SimpleButton> decrement_;
  std::shared_ptr<TextField> valueText_;
};

}  // namespace qv
