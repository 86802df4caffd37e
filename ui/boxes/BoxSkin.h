#pragma once

#include <memory>
#include <string>

#include "platform/display/Rect.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;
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
  // Hides the object or shows it; nothing for none.
  static void setShown(const std::shared_ptr<DisplayObject>& object, bool shown);
};

}  // namespace qv
