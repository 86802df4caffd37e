#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/event/Subscription.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;
class TextField;

// Small routines for the named parts of a shell skin: finding them by a dotted path, labelling
// texts and buttons from language keys, and binding a button's click (after the click sound).
class SkinParts {
 public:
  SkinParts() = delete;

  // The part at "a.b.c" below root, of the given class; null when a step is missing.
  template <class T = DisplayObject>
  static std::shared_ptr<T> find(const std::shared_ptr<DisplayObject>& root, const std::string& path) {
    return std::dynamic_pointer_cast<T>(findObject(root, path));
  }
  static std::shared_ptr<DisplayObject> findObject(const std::shared_ptr<DisplayObject>& root,
                                                   const std::string& path);

  // The language text of the key in the text field at the path (the fallback when there is none),
  // set smaller where it is wider than its box.
  static void label(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                    const std::string& key, const std::string& fallback);
  // The same for every state of the skin button at the path.
  static void labelButton(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                          const std::string& key, const std::string& fallback);
  // Calls fn on each click of the object at the path, after the click sound; nothing when it is
  // missing. The subscription ends the binding.
  [[nodiscard]] static Subscription onClick(const std::shared_ptr<DisplayObject>& root,
                                            const std::string& path, std::function<void()> fn);
  // Shows or hides the part and lets it take the pointer only while shown.
  static void setPresent(const std::shared_ptr<DisplayObject>& root, const std::string& path, bool present);
};

}  // namespace qv
