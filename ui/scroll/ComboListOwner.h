#pragma once

#include <string>

namespace qv {

// What a drop-down list needs of the combo field that owns it. The combo field of the form
// controls implements it.
class ComboListOwner {
 public:
  virtual ~ComboListOwner() = default;
  virtual bool dropped() const = 0;
  virtual void closeList() = 0;
  virtual int selectedIndex() const = 0;
  // Selects the row: the field shows its label and takes its value.
  virtual void setSelectedIndex(int index) = 0;
  // Raises the field's change notice.
  virtual void dispatchChange() = 0;
  // The record keys of an option's value and label.
  virtual std::string mappingValue() const { return "value"; }
  virtual std::string mappingLabel() const { return "label"; }
  // The field's stage position in UI units, the offsets from it to the list's corner, the list's
  // least width and the row height.
  virtual double globalX() const = 0;
  virtual double globalY() const = 0;
  virtual double listOffsetX() const = 0;
  virtual double listOffsetY() const = 0;
  virtual double listWidth() const = 0;
  virtual double optionHeight() const = 0;
};

}  // namespace qv
