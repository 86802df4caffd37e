#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {
void collectSubtree(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& out) {
  out.push_back(object);
  for (const auto& child : object->ownedChildren()) collectSubtree(child, out);
}

void broadcast(const DisplayObjectPtr& root, EventType<Event> type) {
  std::vector<DisplayObjectPtr> subtree;
  collectSubtree(root, subtree);
  for (const auto& object : subtree) {
    Event event(type);
    object->dispatchEvent(event);
  }
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    child->setStageRecursive(nullptr);
  }
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  if (child && child->parent_ == this) {
    setChildIndex(child, numChildren() - 1);
    return child;
  }
  return addChildAt(child, numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
  if (!child || isDescendantOf(*child)) return nullptr;
  if (child->parent_ == this) return setChildIndex(child, index) ? child : nullptr;
  if (index < 0 || index > numChildren()) return nullptr;
  if (child->parent_) {
    auto previous = child->parent();
    if (!previous) return nullptr;  // held by an object that is not a container (a button state)
    previous->removeChild(child);
    if (child->parent_) return nullptr;  // a listener put it back somewhere
  }
  insertChild(child, std::min(index, numChildren()));
  return child;
}

void DisplayObjectContainer::insertChild(const DisplayObjectPtr& child, int index) {
  children_.insert(children_.begin() + index, child);
  child->attachTo(this);
  Event added(DisplayEvents::kAdded, true);
  child->dispatchEvent(added);
  if (stage_ && child->parent_ == this) {
    child->setStageRecursive(stage_);
    stage_->noteChange();  // it was marked before it knew the stage
    broadcast(child, DisplayEvents::kAddedToStage);
  }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
  if (!child || child->parent_ != this) return nullptr;
  eraseChild(child);
  return child;
}

void DisplayObjectContainer::eraseChild(const DisplayObjectPtr& child) {
  if (child->leaving_) return;  // a removal listener asked again: the removal under way finishes it
  auto keep = child;
  child->leaving_ = true;
  Event removed(DisplayEvents::kRemoved, true);
  child->dispatchEvent(removed);
  if (stage_ && child->stage_) {
    broadcast(child, DisplayEvents::kRemovedFromStage);
    stage_->objectLeavingStage(*child);
  }
  child->leaving_ = false;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;  // a listener already took it away
  children_.erase(it);
  child->detach();
  child->setStageRecursive(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  auto child = getChildAt(index);
  if (child) eraseChild(child);
  return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
  if (end < 0) end = numChildren() - 1;
  if (begin < 0 || begin > end || end >= numChildren()) return;
  std::vector<DisplayObjectPtr> leaving(children_.begin() + begin, children_.begin() + end + 1);
  for (const auto& child : leaving) removeChild(child);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == &child) return i;
  return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
  int current = child ? getChildIndex(*child) : -1;
  if (current < 0 || index < 0 || index >= numChildren()) return false;
  if (current == index) return true;
  children_.erase(children_.begin() + current);
  children_.insert(children_.begin() + index, child);
  child->invalidate(Dirty::kAppearance);
  return true;
}

bool DisplayObjectContainer::swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second) {
  if (!first || !second) return false;
  return swapChildrenAt(getChildIndex(*first), getChildIndex(*second));
}

bool DisplayObjectContainer::swapChildrenAt(int first, int second) {
  if (first < 0 || second < 0 || first >= numChildren() || second >= numChildren()) return false;
  if (first == second) return true;
  std::swap(children_[first], children_[second]);
  children_[first]->invalidate(Dirty::kAppearance);
  children_[second]->invalidate(Dirty::kAppearance);
  return true;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name() == name) return child;
  return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
  return object.isDescendantOf(*this);
}

}  // namespace qv
