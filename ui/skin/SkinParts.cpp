/*
 * Resolves dotted names to parts of a display tree and acts on the part found: its text, its
 * button labels, its clicks or its visibility. The other routines all reach their part through
 * findObject, so a missing part costs a debug line and has no other effect. Nothing is kept
 * between calls; a click binding lives in the subscription handed back.
 */
#include "ui/skin/SkinParts.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/log/Log.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<DisplayObject> SkinParts::findObject(const std::shared_ptr<DisplayObject>& root,
                                                     const std::string& path) {
  std::shared_ptr<DisplayObject> current = root;
  std::size_t begin = 0;
  // For "a.b" the first pass takes "a" and sets begin to 2, and the second takes "b", finds no
  // further dot and leaves the loop. An empty path still makes one pass and asks for a child with
  // an empty name.
  while (current && begin <= path.size()) {
    std::size_t end = path.find('.', begin);
    std::string step = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(current);
    current = container ? container->getChildByName(step) : nullptr;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  // Skins and code drift apart quietly otherwise: the part's feature just does nothing.
  if (!current && root) Log::debug("Skin part missing: \"" + path + "\" below \"" + root->name() + "\"");
  return current;
}

void SkinParts::label(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                      const std::string& key, const std::string& fallback) {
  // A part of another class is skipped without a log line, since findObject did find it.
  if (auto field = find<TextField>(root, path)) {
    std::string text = ClipUtil::languageText(key);
    field->setText(text.empty() ? fallback : text);
    // The fit depends on the text's width, so it comes after the text is set.
    ClipUtil::fitToBox(*field);
  }
}

void SkinParts::labelButton(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                            const std::string& key, const std::string& fallback) {
  if (auto button = find<SimpleButton>(root, path))
    ClipUtil::applyButtonLabel(*button, key, {.text = fallback});
}

Subscription SkinParts::onClick(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                                std::function<void()> fn) {
  auto target = findObject(root, path);
  if (!target) return {};
  // The handler owns fn and whatever it captured. An empty fn would throw when clicked, so pass a
  // callable one.
  return target->on(MouseEvent::kClick, [fn = std::move(fn)](MouseEvent&) {
    UiContext::current().playClickSound();
    fn();
  });
}

void SkinParts::setPresent(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                           bool present) {
  auto part = findObject(root, path);
  if (!part) return;
  part->setVisible(present);
  if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(part))
    interactive->setMouseEnabled(present);
}

}  // namespace qv
