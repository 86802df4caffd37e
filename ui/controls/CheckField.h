#pragma once

#include "ui/controls/Control.h"

namespace qv {

class MovieClip;

// A check box: the `checker` clip shows frame 1 when checked and frame 2 when not; a click on
// the `sensor` button toggles it and fires the change notification. With a frame (`bgr`) the
// sensor covers the whole row. A plain label lets clicks through to the sensor; an HTML label
// keeps them for its links.
class CheckField : public Control {
 public:
  struct Config : Control::Config {
    bool checked = false;
  };

  static constexpr const char* kSkin = "CheckField";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"checker", "sensor"};
  static constexpr double kLabelGap = 4;  // between the checker and the label

  static std::shared_ptr<CheckField> create(const Config& config);
  static std::shared_ptr<CheckField> create() { return create(Config{}); }
  ~CheckField() override;

  bool checked() const { return checked_; }
  // Shows the checker's frame; fires nothing.
  void setChecked(bool checked);
  const std::shared_ptr<MovieClip>& checker() const { return checker_; }

  void doSize() override;

 protected:
  CheckField() = default;
  void configure(const Config& config);
  void init() override;
  void applyConfig(const Config& config);
  void teardown() override;

 private:
  void toggle();

  bool checked_ = false;
  bool initiallyChecked_ = false;
  std::shared_ptr<MovieClip> checker_;
};

}  // namespace qv
