/*
 * Walks a layer's display tree and collects the bounds of its buttons as obstacles for a bubble.
 * Hidden objects are passed over with their contents, and the walk does not go inside a button, so
 * buttons nested in it are not listed.
 */
#include "ui/popups/StageButtons.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"

namespace qv {

namespace {

// Null entries are allowed: SmallPopup passes one when its target is not a display object.
bool holdsAny(const DisplayObject& object, const std::vector<const DisplayObject*>& spared) {
  auto container = dynamic_cast<const DisplayObjectContainer*>(&object);
  return std::any_of(spared.begin(), spared.end(), [&](const DisplayObject* one) {
    return one && (one == &object || (container && container->contains(*one)));
  });
}

void collect(const DisplayObjectContainer& container, const DisplayObjectContainer& layer,
             const std::vector<const DisplayObject*>& spared, double largest, std::vector<Rect>& out) {
  for (const auto& child : container.children()) {
    if (!child || !child->visible()) continue;
    // A skin's own buttons (the bars' and the social links') are simple buttons, the widgets' sprites.
    auto sprite = std::dynamic_pointer_cast<Sprite>(child);
    if ((sprite && sprite->buttonMode()) || std::dynamic_pointer_cast<SimpleButton>(child)) {
      if (holdsAny(*child, spared)) continue;
      const Rect bounds = child->getBounds(layer);
      // On an area of 800 by 600 the limit is 120000, and a button of exactly that size is still
      // listed.
      if (!bounds.isEmpty() && bounds.width * bounds.height <= largest) out.push_back(bounds);
      continue;
    }
    if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
      // A spared container is skipped with its contents, while the neighbours of a spared object
      // are still collected.
      if (std::find(spared.begin(), spared.end(), inner.get()) != spared.end()) continue;
      collect(*inner, layer, spared, largest, out);
    }
  }
}

}  // namespace

std::vector<Rect> StageButtons::on(const DisplayObjectContainer& layer,
                                   const std::vector<const DisplayObject*>& spared, double areaWidth,
                                   double areaHeight) {
  std::vector<Rect> buttons;
  collect(layer, layer, spared, areaWidth * areaHeight / 4, buttons);
  return buttons;
}

}  // namespace qv
