#include "platform/display/PointerInput.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {

bool insideMask(const DisplayObject& object, Point local) {
  const auto& mask = object.mask();
  return !mask || mask->hitTestLocal(object.maskToLocal().inverted().apply(local), true, false);
}

std::shared_ptr<InteractiveObject> asInteractive(const DisplayObjectPtr& object) {
  return std::dynamic_pointer_cast<InteractiveObject>(object);
}

// The deepest, topmost object under a point in the object's own units.
std::shared_ptr<InteractiveObject> pick(const DisplayObjectPtr& object, Point local) {
  if (!object->visible() || object->isMask() || !insideMask(*object, local)) return nullptr;
  auto interactive = asInteractive(object);
  if (!interactive) return nullptr;
  auto* container = dynamic_cast<DisplayObjectContainer*>(object.get());
  if (!container) {
    if (interactive->mouseEnabled() && object->hitTestContent(local, true)) return interactive;
    return nullptr;
  }
  if (!container->mouseChildren()) {
    if (interactive->mouseEnabled() && object->hitTestLocal(local, true, true)) return interactive;
    return nullptr;
  }
  const auto& children = container->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const auto& child = *it;
    Point childLocal = child->localMatrix().inverted().apply(local);
    if (child->isInteractive()) {
      if (auto target = pick(child, childLocal)) return target;
    } else if (interactive->mouseEnabled() && child->hitTestLocal(childLocal, true, true)) {
      return interactive;  // a plain shape or bitmap: its container takes the pointer
    }
  }
  if (interactive->mouseEnabled() && object->hitTestContent(local, true)) return interactive;
  return nullptr;
}

std::vector<std::shared_ptr<InteractiveObject>> chainOf(const std::shared_ptr<InteractiveObject>& target) {
  std::vector<std::shared_ptr<InteractiveObject>> chain;
  for (DisplayObject* p = target.get(); p; p = p->parentObject())
    if (auto held = std::dynamic_pointer_cast<InteractiveObject>(p->weak_from_this().lock()))
      chain.push_back(std::move(held));
  return chain;
}

template <class T>
bool holds(const std::vector<std::shared_ptr<T>>& list, const T* object) {
  return std::any_of(list.begin(), list.end(), [&](const auto& item) { return item.get() == object; });
}

}  // namespace

std::shared_ptr<InteractiveObject> PointerInput::findTarget(Point position) const {
  auto root = std::static_pointer_cast<DisplayObject>(stage_.shared_from_this());
  if (auto target = pick(root, position)) return target;
  return std::static_pointer_cast<InteractiveObject>(root);
}

void PointerInput::send(const std::shared_ptr<InteractiveObject>& target, EventType<MouseEvent> type,
                        const std::shared_ptr<DisplayObject>& related, int delta) {
  if (!target) return;
  Point local = target->globalToLocal(position_);
  MouseEvent event(type, MouseEvent::typeBubbles(type),
                   {.stageX = position_.x,
                    .stageY = position_.y,
                    .localX = local.x,
                    .localY = local.y,
                    .buttonDown = down_,
                    .ctrlKey = modifiers_.ctrl,
                    .shiftKey = modifiers_.shift,
                    .altKey = modifiers_.alt,
                    .delta = delta,
                    .relatedObject = related});
  target->dispatchEvent(event);
}

void PointerInput::updateStates(const std::vector<std::shared_ptr<InteractiveObject>>& objects) {
  auto over = over_.lock();
  auto pressed = pressed_.lock();
  for (const auto& object : objects)
    if (object) object->pointerStateChanged(object == over, object == pressed && down_);
}

void PointerInput::hover(const std::shared_ptr<InteractiveObject>& target) {
  auto old = over_.lock();
  if (old == target) return;
  std::vector<std::shared_ptr<InteractiveObject>> oldChain;
  for (const auto& weak : rolledOver_)
    if (auto held = weak.lock()) oldChain.push_back(std::move(held));
  auto newChain = chainOf(target);
  over_ = target;
  rolledOver_.assign(newChain.begin(), newChain.end());
  send(old, MouseEvent::kMouseOut, target);
  for (const auto& object : oldChain)
    if (!holds(newChain, object.get())) send(object, MouseEvent::kRollOut, target);
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (!holds(oldChain, it->get())) send(*it, MouseEvent::kRollOver, old);
  send(target, MouseEvent::kMouseOver, old);
  updateStates({old, target});
}

std::shared_ptr<InteractiveObject> PointerInput::arrive(Point position, KeyModifiers modifiers) {
  position_ = position;
  modifiers_ = modifiers;
  known_ = true;
  auto target = findTarget(position);
  hover(target);
  return target;
}

void PointerInput::move(Point position, KeyModifiers modifiers) {
  auto target = arrive(position, modifiers);
  send(target, MouseEvent::kMouseMove);
  if (auto pressed = pressed_.lock(); pressed && down_)
    pressed->onPointerDrag(pressed->globalToLocal(position));
}

void PointerInput::press(Point position, KeyModifiers modifiers) {
  auto target = arrive(position, modifiers);
  down_ = true;
  pressed_ = target;
  updateStates({target});
  stage_.focusManager().pressOn(target);
  send(target, MouseEvent::kMouseDown);
  target->onPointerPress(target->globalToLocal(position));
}

void PointerInput::release(Point position, KeyModifiers modifiers) {
  auto target = arrive(position, modifiers);
  auto pressed = pressed_.lock();
  bool wasDown = std::exchange(down_, false);
  pressed_.reset();
  updateStates({target, pressed});
  send(target, MouseEvent::kMouseUp);
  if (!wasDown) return;
  if (pressed != target) {
    send(pressed, MouseEvent::kReleaseOutside);
    return;
  }
  std::int64_t now = Loop::main().nowMs();
  bool twice =
      target->doubleClickEnabled() && lastClicked_.lock() == target && now - lastClickMs_ <= kDoubleClickMs;
  if (twice) {
    lastClicked_.reset();
    send(target, MouseEvent::kDoubleClick);
  } else {
    lastClicked_ = target;
    lastClickMs_ = now;
    send(target, MouseEvent::kClick);
  }
  target->onPointerClick(target->globalToLocal(position));
}

void PointerInput::wheel(Point position, int delta, KeyModifiers modifiers) {
  auto target = arrive(position, modifiers);
  send(target, MouseEvent::kMouseWheel, nullptr, delta);
}

void PointerInput::refresh() {
  if (known_) hover(findTarget(position_));
}

Cursor PointerInput::cursor() const {
  auto over = over_.lock();
  for (DisplayObject* p = over.get(); p; p = p->parentObject())
    if (auto* interactive = dynamic_cast<InteractiveObject*>(p);
        interactive && interactive->cursor() != Cursor::Arrow)
      return interactive->cursor();
  return Cursor::Arrow;
}

}  // namespace qv
