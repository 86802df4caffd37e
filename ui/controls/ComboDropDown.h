#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class DisplayObjectContainer;

// One row of a combo field's list: its position from 0, its value and its label.
struct ComboOption {
  int index = 0;
  std::string value;
  std::string label;
  bool operator==(const ComboOption&) const = default;
};

// What a combo field asks of its drop-down list: the rows, made from records through the
// field's mapping, and the showing of the list. The drawn list registers its maker with
// ComboField::setDropDownFactory; until then ComboOptionList keeps the rows without drawing.
class ComboDropDown {
 public:
  virtual ~ComboDropDown() = default;

  // Replaces every row by the records' rows, in order.
  virtual void setOptions(const std::vector<Json>& records) = 0;
  // Appends the record's row at index length().
  virtual ComboOption addOption(const Json& record) = 0;
  // Takes out the row with the value and renumbers the rest; none when no row has it.
  virtual std::optional<ComboOption> removeOption(const std::string& value) = 0;
  virtual bool hasOption(const std::string& value) const = 0;
  virtual std::optional<ComboOption> getOption(const std::string& value) const = 0;
  virtual std::optional<ComboOption> getOptionByIndex(int index) const = 0;
  // The first row with the label.
  virtual std::optional<ComboOption> getOptionByLabel(const std::string& label) const = 0;
  virtual std::vector<ComboOption> options() const = 0;
  virtual int length() const = 0;

  // Shows the list again (re-measured) or hides it; the first showing lays it out on a layer.
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool rendered() const = 0;
  virtual void doLayoutTo(std::shared_ptr<DisplayObjectContainer> layer) = 0;
  virtual void dispose() = 0;
};

}  // namespace qv
