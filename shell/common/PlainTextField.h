#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/event/Subscription.h"

namespace qv {

class DisplayObject;
class TextField;

// A text input on the field skin ("TypeField": a frame and its `valueField`) placed inside a
// form's skin. The forms use it until the toolkit's form controls take its place.
class PlainTextField {
 public:
  // The field skin at the path below the form's skin; an empty field when it is missing.
  PlainTextField(const std::shared_ptr<DisplayObject>& form, const std::string& path);

  std::string value() const;
  void setValue(const std::string& text);
  void setPassword(bool masked);
  void setTabIndex(int index);
  // Enter in the field.
  void onEnter(std::function<void()> fn);
  void focus();
  const std::shared_ptr<TextField>& input() const { return input_; }

 private:
  std::shared_ptr<TextField> input_;
  Subscription enter_;
};

}  // namespace qv
