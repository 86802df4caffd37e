#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rect.h"

namespace qv {

class SimpleButton;
class TextField;

// What the boxes do alike to their skins: the dark background under the skin's children, the
// button labels and the heading and message texts.
class BoxSkin {
 public:
  BoxSkin() = delete;

  // Clears the skin's own drawing and fills the rectangle in the window background colour.
  static void fillBackground(DisplayObject& skin, const Rect& rect);
  // The literal when given, else the key's language text, else the fallback.
  static void labelButton(SimpleButton& button, const std::string& literal, const std::string& key,
                          const std::string& fallback);
  // A heading at the popup header size, sized about its centre, on as many lines as it needs.
  static void writeHeading(TextField& field, const std::string& text);
  // A message at the general text size, growing downward.
  static void writeMessage(TextField& field, const std::string& text);
  // The skin's named child as a T; none when the skin has no such child.
  template <class T>
  static std::shared_ptr<T> child(const std::shared_ptr<DisplayObject>& skin, const char* name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin);
    return container ? container->getChild<T>(name) : nullptr;
  }
  // Hides the object or shows it; nothing for none.
  static void setShown(const std::shared_ptr<DisplayObject>& object, bool shown);
};

}  // namespace qv
