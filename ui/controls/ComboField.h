#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/Control.h"
#include "ui/scroll/ComboListOwner.h"

namespace qv {

class ComboFieldList;
class ComboFieldOption;
class DisplayObject;
class TextField;

// A drop-down choice among records on a skin with the children `displayField` (the chosen
// label), `drop` (the arrow button) and `bgr`. A press on the box or the arrow opens or closes
// the list (never on a disabled combo; the press goes no further); at most one combo in the
// program has its list open. Selecting in code raises nothing; a pick in the list raises the
// change notification when it chose another row. Its list is a ComboFieldList on the UI layer.
class ComboField : public Control, public ComboListOwner {
 public:
  // Which keys of an option record give its value and its label.
  struct Mapping {
    std::string value = "value";
    std::string label = "label";
  };
  struct Config : Control::Config {
    std::optional<Mapping> mapping;
    std::optional<Json> options;  // an array of records; taken when present, even when empty
  };
  using Options = std::vector<std::shared_ptr<ComboFieldOption>>;

  static constexpr const char* kSkin = "ComboField";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"displayField", "drop"};
  static constexpr double kOptionHeight = 22;

  static std::shared_ptr<ComboField> create(const Config& config);
  static std::shared_ptr<ComboField> create() { return create(Config{}); }
  ~ComboField() override;

  // The combo whose list is open, if any.
  static std::shared_ptr<ComboField> currentExpandedCombo();

  const Mapping& mapping() const { return mapping_; }
  const std::shared_ptr<ComboFieldList>& list() const { return list_; }

  // Replaces the rows and selects the first; an empty list also clears the shown label.
  void setOptions(const Json& records);
  Options options() const;
  void addOption(const Json& record);
  void addOptions(const Json& records);
  // Removing the selected row leaves nothing selected (index -1); the value and the shown label
  // stay. The index of a selection that stays follows its row.
  void removeOption(const std::string& value);
  void removeOptions(const std::vector<std::string>& values);
  bool hasOption(const std::string& value) const;

  // Selection: by value, by position or by label; a choice with no row changes nothing.
  std::string value() const override { return selectedValue_; }
  void setValue(const std::string& value) override;
  int selectedIndex() const override { return selectedIndex_; }
  void setSelectedIndex(int index) override;
  void setSelectedOptionLabel(const std::string& label);
  std::string optionLabel() const;
  void setOptionLabel(const std::string& text);

  bool dropped() const override { return dropped_; }
  void openList();
  void closeList() override;

  // What the list reads: the pick's change notice, the mapping, where the list goes (from
  // globalX and globalY) and how large its rows are.
  void dispatchChange() override { change(); }
  std::string mappingValue() const override { return mapping_.value; }
  std::string mappingLabel() const override { return mapping_.label; }
  double globalX() const override { return Control::globalX(); }
  double globalY() const override { return Control::globalY(); }
  double listWidth() const override;
  double optionHeight() const override;
  double listOffsetX() const override;
  double listOffsetY() const override;

  const std::shared_ptr<TextField>& displayField() const { return displayField_; }
  const std::shared_ptr<DisplayObject>& dropButton() const { return drop_; }

  void doSize() override;

 protected:
  ComboField() = default;
  void configure(const Config& config);
  void init() override;
  void applyConfig(const Config& config);
  void teardown() override;

 private:
  void select(const std::shared_ptr<ComboFieldOption>& option);
  void toggleList();

  Mapping mapping_;
  std::shared_ptr<ComboFieldList> list_;
  std::shared_ptr<TextField> displayField_;
  std::shared_ptr<DisplayObject> drop_;
  double dropGap_ = 0;  // right of the arrow, as drawn
  int selectedIndex_ = -1;
  std::string selectedValue_;
  bool dropped_ = false;
  std::vector<Subscription> presses_;
};

}  // namespace qv
