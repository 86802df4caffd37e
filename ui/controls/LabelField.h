#pragma once

#include "ui/controls/Control.h"

namespace qv {

// A read-only value shown in the skin's `label` text field, with equal margins left and right.
class LabelField : public Control {
 public:
  static constexpr const char* kSkin = "LabelFieldFramed";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"label"};

  static std::shared_ptr<LabelField> create(const Config& config);
  static std::shared_ptr<LabelField> create() { return create(Config{}); }
  ~LabelField() override;

  void setValue(const std::string& value) override;
  void doSize() override;

 protected:
  LabelField() = default;
  void init() override;

 private:
  std::shared_ptr<TextField> valueText_;
};

}  // namespace qv
