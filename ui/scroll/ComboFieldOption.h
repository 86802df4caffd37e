#pragma once

#include <functional>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class SimpleButton;
class TextField;

// One row of a combo field's drop-down list: its label in the general header size with the
// device's fonts, and a sensor as large as the row that hands the row to the list's pick.
class ComboFieldOption : public Panel {
 public:
  static constexpr const char* kSkin = "ComboFieldOption";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"optionLabel", "sensor"};

  struct Config : Panel::Config {
    int index = 0;
    std::string value;
    std::string label;
    std::function<void(ComboFieldOption&)> click;
  };

  static std::shared_ptr<ComboFieldOption> create(const Config& config);

  int index() const { return index_; }
  void setIndex(int index) { index_ = index; }
  const std::string& value() const { return value_; }
  const std::string& label() const { return label_; }
  double labelWidth() const;
  void setWidth(double value) override;
  void setHeight(double value) override;

 protected:
  ComboFieldOption() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void fitSensor();

  int index_ = 0;
  std::string value_;
  std::string label_;
  std::function<void(ComboFieldOption&)> click_;
  std::shared_ptr<TextField> labelField_;
  std::shared_ptr<SimpleButton> sensor_;
  Subscription clickSubscription_;
};

}  // namespace qv
