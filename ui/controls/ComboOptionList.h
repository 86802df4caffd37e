#pragma once

#include <memory>

#include "ui/controls/ComboDropDown.h"

namespace qv {

class ComboField;

// The rows of a combo field without a drawn list: the stand-in until the drawn drop-down list
// registers itself. It reads values and labels through the field's mapping; a later row with the
// same value takes over the value's lookup, and both rows stay.
class ComboOptionList final : public ComboDropDown {
 public:
  explicit ComboOptionList(const std::shared_ptr<ComboField>& combo);

  void setOptions(const std::vector<Json>& records) override;
  ComboOption addOption(const Json& record) override;
  std::optional<ComboOption> removeOption(const std::string& value) override;
  bool hasOption(const std::string& value) const override;
  std::optional<ComboOption> getOption(const std::string& value) const override;
  std::optional<ComboOption> getOptionByIndex(int index) const override;
  std::optional<ComboOption> getOptionByLabel(const std::string& label) const override;
  std::vector<ComboOption> options() const override { return rows_; }
  int length() const override { return static_cast<int>(rows_.size()); }

  void show() override { shown_ = true; }
  void hide() override { shown_ = false; }
  bool rendered() const override { return rendered_; }
  void doLayoutTo(std::shared_ptr<DisplayObjectContainer>) override { rendered_ = shown_ = true; }
  void dispose() override { rows_.clear(); }
  bool shown() const { return shown_; }

 private:
  // The newest row with the value: the one the value's lookup names.
  std::vector<ComboOption>::const_iterator find(const std::string& value) const;

  std::weak_ptr<ComboField> combo_;
  std::vector<ComboOption> rows_;
  bool rendered_ = false;
  bool shown_ = false;
};

}  // namespace qv
