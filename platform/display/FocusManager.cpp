/*
 * Moves the keyboard focus among a stage's objects in answer to presses, tab steps and objects
 * leaving. The changes go through setFocus, which tells the old and new holder in turn. The focus
 * is held weakly, so a destroyed holder counts as no focus. The tab order is gathered afresh from
 * the display tree at each step.
 */
#include "platform/display/FocusManager.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {
void collectTabbable(const DisplayObjectPtr& object, std::vector<std::shared_ptr<InteractiveObject>>& out) {
  // A hidden object or a mask ends the walk here, so its whole subtree is left out. A container
  // that is not tab-enabled itself is still searched.
  if (!object->visible() || object->isMask()) return;
  auto interactive = std::dynamic_pointer_cast<InteractiveObject>(object);
  if (!interactive) return;
  if (interactive->tabEnabled() && !dynamic_cast<Stage*>(object.get())) out.push_back(interactive);
  auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
  if (!container || !container->tabChildren()) return;
  for (const auto& child : container->children()) collectTabbable(child, out);
}
}  // namespace

void FocusManager::setFocus(const std::shared_ptr<InteractiveObject>& object) {
  auto old = focus_.lock();
  if (old == object) return;
  // An object that is not on this stage is refused and the present focus stays.
  if (object && object->stage().get() != &stage_) return;
  // Stored before anyone is told, so handlers that ask for the focus already see the new holder.
  focus_ = object;
  if (old) {
    old->onFocusChanged(false);
    FocusEvent out(FocusEvent::kFocusOut, object);
    old->dispatchEvent(out);
  }
  // A focusOut handler may have moved the focus again; then object is no longer the holder and
  // must not hear that it gained it.
  if (object && focus_.lock() == object) {
    object->onFocusChanged(true);
    FocusEvent in(FocusEvent::kFocusIn, old);
    object->dispatchEvent(in);
  }
}

void FocusManager::pressOn(const std::shared_ptr<InteractiveObject>& target) {
  if (target && target->takesFocusOnPress() && target.get() != &stage_)
    setFocus(target);
  else
    setFocus(nullptr);
}

std::vector<std::shared_ptr<InteractiveObject>> FocusManager::tabOrder() const {
  std::vector<std::shared_ptr<InteractiveObject>> all;
  collectTabbable(std::static_pointer_cast<DisplayObject>(stage_.shared_from_this()), all);
  bool indexed = std::any_of(all.begin(), all.end(), [](const auto& o) { return o->tabIndex() >= 0; });
  if (!indexed) return all;
  std::erase_if(all, [](const auto& o) { return o->tabIndex() < 0; });
  // The sort must be stable to keep ties in display order: indexes 2, -1, 1, 2 give the 1, then
  // the first 2, then the second.
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a->tabIndex() < b->tabIndex(); });
  return all;
}

bool FocusManager::moveFocus(bool backwards) {
  auto order = tabOrder();
  if (order.empty()) return false;
  auto current = focus_.lock();
  auto it = std::find(order.begin(), order.end(), current);
  int count = static_cast<int>(order.size());
  int index;
  if (it == order.end())
    index = backwards ? count - 1 : 0;
  else
    index = (static_cast<int>(it - order.begin()) + (backwards ? count - 1 : 1)) % count;
  setFocus(order[index]);
  return true;
}

void FocusManager::forget(const DisplayObject& leaving) {
  auto current = focus_.lock();
  if (current && current->isDescendantOf(leaving)) setFocus(nullptr);
}

}  // namespace qv
