#pragma once

#include <memory>
#include <string>

namespace qv {

class Component;
class DisplayObject;
class ScrollableLayout;
class TypeField;

// The two views every chat screen binds to its conversation controller.
struct ChatViews {
  ChatViews() = delete;
  // The name of the text field the lines are printed in.
  static constexpr const char* kTextName = "chatText";
  // The name of the input's drawing.
  static constexpr const char* kInputName = "chatInput";
  // A scrolling text view: a TextPanel in the given text colour inside a scroll layout, with the
  // light scroll bar for light backgrounds.
  static std::shared_ptr<ScrollableLayout> textView(bool light);
  // The input line; light: the chat window's simple light skin.
  static std::shared_ptr<TypeField> input(bool light);
  // A scroll layout around the item with the scroll bar of light windows.
  static std::shared_ptr<ScrollableLayout> lightScroll(std::shared_ptr<Component> item);
  // The content of the lobby's small chat windows: the row of title buttons over a light region
  // around the scrolled view.
  static std::shared_ptr<Component> toolWindowContent(std::shared_ptr<Component> titleRow,
                                                      std::shared_ptr<Component> scrolled);
  // The language text of the key formatted with a player's name (the fallback with the name when
  // the language lacks the key), as plain text.
  static std::string named(const std::string& key, const std::string& name, const std::string& fallback);
  // The same, written into the text field at the path below root.
  static void showNamed(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                        const std::string& key, const std::string& name, const std::string& fallback);
};

}  // namespace qv
