/*
 * Keeps an ordered list of child components and passes sizing, wrapping, rendering and cleaning on
 * to them. Single additions and removals go through adopt and release, which keep the parent link
 * and the listener in step with the list. A layout pass runs doSize, then doWrap, then
 * renderItems, which draws into layoutLayer_; a change while on screen repeats the pass through
 * doItemsLayout. Many loops run over a copy of items_, so an item that changes the list while it
 * is being called cannot invalidate the iteration.
 */
#include "ui/layout/Layout.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<Layout> Layout::create(const Config& config) {
  return make<Layout>(config);
}

Layout::Layout() : layoutLayer_(Sprite::create()) {}

Layout::~Layout() = default;

std::shared_ptr<DisplayObject> Layout::effectDisplayObject() const {
  return layoutLayer_;
}

void Layout::configure(const Config& config) {
  Component::configure(config);
  for (const auto& item : config.items) add(item);
  if (config.maxLength) maxLength_ = config.maxLength;
  if (config.filter) filter_ = config.filter;
  layoutLayer_->setPosition(x(), y());
}

bool Layout::contains(const std::shared_ptr<Component>& component) const {
  return std::find(items_.begin(), items_.end(), component) != items_.end();
}

// A cap of 3 accepts a component at length 2 and refuses it at length 3. Lowering the cap later
// evicts nothing, since it is only tested here.
bool Layout::accepts(const std::shared_ptr<Component>& component) const {
  return component && !contains(component) && (maxLength_ == 0 || maxLength_ > length());
}

void Layout::adopt(const std::shared_ptr<Component>& component) {
  // The old layout must let go while it is still the parent: its release clears the link, and only
  // then is the new parent set below.
  if (auto previous = std::dynamic_pointer_cast<Layout>(component->parent());
      previous && previous.get() != this)
    previous->remove(component);
  itemListeners_[component.get()] =
      component->on(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE, weak_from_this(),
                    [](Component& self, ComponentEvent& event) { self.update(&event); });
  component->setParent(shared_from_this());
}

void Layout::release(const std::shared_ptr<Component>& component) {
  itemListeners_.erase(component.get());
  // An item that has already been given to another parent keeps that one.
  if (component->parent().get() == this) component->setParent(nullptr);
}

void Layout::setList(const Items& components) {
  for (const auto& component : components) add(component);
}

void Layout::add(const std::shared_ptr<Component>& component) {
  if (accepts(component)) {
    adopt(component);
    items_.push_back(component);
  }
  if (onScreen()) doItemsLayout();
}

void Layout::addFirst(const std::shared_ptr<Component>& component) {
  if (accepts(component)) {
    adopt(component);
    items_.insert(items_.begin(), component);
  }
  if (onScreen()) doItemsLayout();
}

void Layout::remove(const std::shared_ptr<Component>& component) {
  auto it = std::find(items_.begin(), items_.end(), component);
  if (it != items_.end()) {
    // The argument may be a reference into items_ itself, so a copy keeps the component valid
    // through the erase.
    auto keep = component;
    keep->clean();
    release(keep);
    // Searches again instead of using the earlier iterator, which a change to the list during
    // clean would have invalidated.
    items_.erase(std::find(items_.begin(), items_.end(), keep));
  }
  if (onScreen()) doItemsLayout();
}

void Layout::removeAll() {
  for (const auto& item : items_) release(item);
  items_.clear();
}

void Layout::doItemsLayout() {
  if (!onScreen() || destroyed()) return;
  // Holds the layout alive until the end of the pass, even if a call into an item drops the last
  // outside reference.
  auto keep = shared_from_this();
  cleanAll();
  doSize();
  doWrap();
  renderItems();
  announceContentChange();
}

void Layout::announceContentChange() {
  ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  dispatchEvent(notice);
}

void Layout::sortItems(
    const std::function<bool(const std::shared_ptr<Component>&, const std::shared_ptr<Component>&)>& less) {
  // The sort is stable, so items that compare equal keep their relative order.
  std::stable_sort(items_.begin(), items_.end(), less);
  realignItems();
}

Layout::Items Layout::filteredItems() const {
  return filter_ ? filter_->apply(items_) : items_;
}
// Reports what the latest filteredItems call recorded, so that call has to come first; without a
// filter the result is empty.
Layout::Items Layout::filteredInItems() const {
  return filter_ ? filter_->filteredIn() : Items{};
}
Layout::Items Layout::filteredOutItems() const {
  return filter_ ? filter_->filteredOut() : Items{};
}

void Layout::setX(double value) {
  Component::setX(value);
  // The layer is null once teardown has run.
  if (layoutLayer_) layoutLayer_->setX(value);
}

void Layout::setY(double value) {
  Component::setY(value);
  if (layoutLayer_) layoutLayer_->setY(value);
}

void Layout::setRenderDirty(bool dirty) {
  Component::setRenderDirty(dirty);
  // Whatever the layout's own state, its items render again with it.
  for (const auto& item : items_) item->setRenderDirty(true);
}

void Layout::clearSize() {
  Component::clearSize();
  if (layoutLayer_) layoutLayer_->setPosition(x(), y());
  for (const auto& item : Items(items_)) item->clearSize();
}

void Layout::afterResize() {
  Component::afterResize();
  for (const auto& item : Items(items_)) item->afterResize();
}

void Layout::doSize() {
  layoutLayer_->setPosition(x(), y());
  for (const auto& item : Items(items_)) doOneItemSize(item);
}

void Layout::doWrap() {
  for (const auto& item : Items(items_)) doOneItemWrap(item);
}

void Layout::render() {
  if (destroyed()) return;
  // Attached only when the parent differs, so repeated renders do not add the layer again.
  if (layer() && layoutLayer_->parentObject() != static_cast<DisplayObject*>(layer().get()))
    layer()->addChild(layoutLayer_);
  renderItems();
  Component::render();
}

void Layout::renderItems() {
  for (const auto& item : Items(items_)) renderItem(item);
}

void Layout::renderItem(const std::shared_ptr<Component>& item) {
  if (item->renderDirty()) item->renderTo(layoutLayer_);
}

void Layout::show() {
  layoutLayer_->setVisible(true);
}

void Layout::hide() {
  layoutLayer_->setVisible(false);
}

void Layout::clean() {
  // Tested before Component::clean, because onScreen depends on the cleaned state.
  if (onScreen()) {
    cleanAll();
    if (layoutLayer_->parentObject()) layoutLayer_->removeFromParent();
  }
  Component::clean();
}

void Layout::cleanAll() {
  for (const auto& item : Items(items_)) item->clean();
}

void Layout::disposeAll() {
  if (onScreen()) cleanAll();
  destroyAll();
}

void Layout::destroyAll() {
  // The list is emptied and the listeners dropped before the first destroy, so an item that calls
  // back while dying finds a layout without items.
  auto items = std::move(items_);
  items_.clear();
  itemListeners_.clear();
  for (const auto& item : items) item->destroy();
}

void Layout::teardown() {
  // filter_ is already null when the filter's destroy runs, so nothing can reach it through this
  // layout any more.
  if (auto filter = std::exchange(filter_, nullptr)) filter->destroy();
  destroyAll();
  Component::teardown();
  layoutLayer_.reset();
}

}  // namespace qv
