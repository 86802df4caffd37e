/*
 * Keeps an ordered list of table objects in step with the scene: every held item has this layout
 * as parent, its node under node_ and the layout's layer. add() and remove() keep those links
 * together, then realign unless alignment is held or there is no layer yet. Items given before
 * there is a layer wait in addedList_ until setLayer() adds them. Loops that call into items work
 * on a copy of the list, since such calls may change it.
 */
#include "threeD/layout/Layout3D.h"

#include <algorithm>

#include "platform/gfx3d/SceneNode.h"
#include "threeD/render/RenderLayer.h"

namespace qv {

std::shared_ptr<Layout3D> Layout3D::create(const Config& config) {
  auto layout = std::shared_ptr<Layout3D>(new Layout3D());
  // Applied after construction because add() uses shared_from_this(), which works only once a
  // shared_ptr owns the layout.
  layout->applyConfig(config);
  return layout;
}

Layout3D::Layout3D() {
  node_ = SceneNode::create();
}

Layout3D::~Layout3D() = default;

void Layout3D::applyConfig(const Config& config) {
  AbstractObject::applyConfig(config);
  // The limit is set before the items, so it already applies to them; those beyond it are not
  // held.
  if (config.maxLength) maxLength_ = *config.maxLength;
  if (!config.items.empty()) addList(config.items);
}

void Layout3D::addList(Items items) {
  if (!layer()) {
    // A second list given while there is still no layer replaces the first.
    addedList_ = std::move(items);
    return;
  }
  for (const auto& item : items) add(item);
}

void Layout3D::setLayer(const std::shared_ptr<RenderLayer>& layer) {
  AbstractObject::setLayer(layer);
  if (layer && addedList_) {
    // The list is taken out of the field before adding, so a nested setLayer() finds nothing
    // pending and adds nothing twice.
    auto pending = std::move(*addedList_);
    addedList_.reset();
    for (const auto& item : pending) add(item);
  }
}

bool Layout3D::add(const std::shared_ptr<AbstractObject>& item, bool force) {
  if (!item || destroyed() || std::find(items_.begin(), items_.end(), item) != items_.end()) return false;
  // A ghost slot lets an item into a full list, because it takes the place of the placeholder
  // there. With a limit of 5 and five items held, index 2 is accepted and 5 is not.
  const bool ghostSlot = overrideIndex_ >= 0 && overrideIndex_ < maxLength_;
  if (!(maxLength_ == -1 || length() < maxLength_ || ghostSlot || force)) return false;
  auto self = std::static_pointer_cast<Layout3D>(shared_from_this());
  if (overrideIndex_ == -1) {
    items_.push_back(item);
  } else {
    // With index 2 and items a, b, P, c, P goes, the new item lands at 2 and the index becomes 3,
    // so the next item follows it. keepIndex stops remove() from lowering the index in between.
    if (auto placeholder = getByIndex(overrideIndex_)) remove(placeholder, true);
    auto at = std::min<std::size_t>(static_cast<std::size_t>(overrideIndex_), items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    ++overrideIndex_;
  }
  // The old parent must let go before setParent(self) below, since its remove() clears the item's
  // parent while that is still the old layout.
  if (auto previous = item->parent(); previous && previous != self) previous->remove(item);
  if (auto node = item->abstractObject3d()) node_->addChild(node);
  item->setParent(self);
  item->setLayer(layer());
  realignUnlessHeld();
  return true;
}

void Layout3D::remove(const std::shared_ptr<AbstractObject>& item, bool keepIndex) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  if (overrideIndex_ >= 0 && !keepIndex) --overrideIndex_;
  if (item->parent().get() == this) item->setParent(nullptr);
  // The node is detached only while it still hangs here; one already moved under another node is
  // left there.
  if (auto node = item->abstractObject3d(); node && node->parent() == node_) node_->removeChild(node);
  realignUnlessHeld();
}

void Layout3D::realignUnlessHeld() {
  if (layer() && !holdAlign_) align();
}

std::shared_ptr<AbstractObject> Layout3D::removeByIndex(int index) {
  auto item = getByIndex(index);
  if (item) remove(item);
  return item;
}

std::shared_ptr<AbstractObject> Layout3D::getByIndex(int index) const {
  if (index < 0 || index >= length()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

std::shared_ptr<AbstractObject> Layout3D::getByName(const std::string& name) const {
  for (const auto& item : items_)
    if (item->name() == name) return item;
  return nullptr;
}

void Layout3D::removeByName(const std::string& name) {
  auto items = items_;
  for (const auto& item : items)
    if (item->name() == name) remove(item);
}

void Layout3D::removeAll() {
  auto items = items_;
  for (const auto& item : items) {
    remove(item);
    item->destroy();
  }
}

void Layout3D::clear() {
  auto items = items_;
  for (const auto& item : items) remove(item);
}

void Layout3D::align() {
  auto items = items_;
  for (const auto& item : items) item->align();
  // A hold lasts for one alignment: running align() by any route ends it.
  holdAlign_ = false;
}

Layout3D::Items Layout3D::applyMaxLength(int n) {
  maxLength_ = n;
  Items beyond;
  // With n = 3 and five items, those at 3 and 4 are returned but stay in items_.
  for (int i = std::max(n, 0); i < length(); ++i) beyond.push_back(items_[static_cast<std::size_t>(i)]);
  return beyond;
}

void Layout3D::onViewUpdate() {
  auto items = items_;
  for (const auto& item : items) item->onViewUpdate();
}

void Layout3D::onViewFade(bool covered) {
  auto items = items_;
  for (const auto& item : items) item->onViewFade(covered);
}

void Layout3D::destroy() {
  if (destroyed()) return;
  // Keeps the layout alive to the end of this method, even if removing the items drops the last
  // outside reference.
  auto keep = shared_from_this();
  removeAll();
  items_.clear();
  addedList_.reset();
  AbstractObject::destroy();
}

}  // namespace qv
