/*
 * Gives on-screen elements their box, single child, effects and lifecycle flags. A layout sends
 * doSize and then doWrap down the child chain, renders, and raises a notice; the parent hears it
 * through the subscription made in setItem, and update passes the call on up the parents.
 * Ownership runs downward through item_, while parent_ is weak. The flags rendered_, cleaned_ and
 * destroyed_ decide which steps still run.
 */
#include "ui/component/Component.h"

#include "platform/display/DisplayObject.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<Component> Component::create(const Config& config) {
  return make<Component>(config);
}

Component::~Component() = default;

// Order matters: the single margins overwrite margin, and region overwrites the box set above it.
// Margin 10 with marginTop 4 ends as top 4 and 10 on the other sides.
void Component::configure(const Config& config) {
  if (config.x) setX(config.x);
  if (config.y) setY(config.y);
  if (config.width.given()) setWidthSize(config.width);
  if (config.height.given()) setHeightSize(config.height);
  if (config.maxwidth) setMaxWidth(config.maxwidth);
  if (config.maxheight) setMaxHeight(config.maxheight);
  if (config.margin.given()) setMargin(config.margin);
  if (config.padding.given()) setPadding(config.padding);
  if (config.marginTop) setMarginTop(config.marginTop);
  if (config.marginLeft) setMarginLeft(config.marginLeft);
  if (config.layer) setLayer(config.layer);
  if (config.region) stretchOverRegion(config.region);
  if (config.item) setItem(config.item);
  if (!config.effects.empty()) setEffects(config.effects);
  // Kept as written so that clearSize can restore the size after later setters changed it.
  configuredWidth_ = config.width;
  configuredHeight_ = config.height;
  callbackManager_.setCallbacks(config.callbacks);
  callbackManager_.setEvents(config.events);
}

// With no width of its own, a child of a parent 200 wide with padding 10 left and right reads 180;
// without a parent it reads 0.
double Component::width() const {
  if (width_ != 0) return width_;
  if (auto owner = parent()) return owner->innerWidth();
  return 0;
}

double Component::height() const {
  if (height_ != 0) return height_;
  if (auto owner = parent()) return owner->innerHeight();
  return 0;
}

void Component::setWidthSize(const Size& size) {
  setWidth(size.isText() ? size.fraction() : size.number());
}

void Component::setHeightSize(const Size& size) {
  setHeight(size.isText() ? size.fraction() : size.number());
}

void Component::stretch(double x, double y, double width, double height) {
  setX(x);
  setY(y);
  setWidth(width);
  setHeight(height);
}

void Component::stretchOverRegion(const std::shared_ptr<DisplayObject>& clip) {
  region_ = clip;
  if (clip) stretch(clip->x(), clip->y(), clip->width(), clip->height());
}

void Component::setMargin(const InsetsSpec& spec) {
  if (auto insets = spec.resolve()) margin_ = *insets;
}

void Component::setPadding(const InsetsSpec& spec) {
  if (auto insets = spec.resolve()) padding_ = *insets;
}

// Cancels first, so the old child's notices stop even when the new item is null. Needs an owning
// shared_ptr, which make() has in place before configure runs.
void Component::setItem(std::shared_ptr<Component> item) {
  itemSubscription_.cancel();
  item_ = std::move(item);
  if (!item_) return;
  itemSubscription_ = item_->on(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE, weak_from_this(),
                                [](Component& self, ComponentEvent& event) { self.update(&event); });
  item_->setParent(shared_from_this());
}

void Component::doLayout() {
  if (destroyed_) return;
  // Holds the object alive in case a handler or override drops its last owner midway.
  auto keep = weak_from_this().lock();
  if (rendered_ && !cleaned_) clean();
  doSize();
  doWrap();
  render();
  // An override of render may have destroyed the component; then no notice goes out.
  if (destroyed_) return;
  ComponentEvent notice(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  dispatchEvent(notice);
}

void Component::doResize() {
  if (destroyed_) return;
  auto keep = weak_from_this().lock();
  clearSize();
  doSize();
  doWrap();
  afterResize();
}

// An unconfigured size goes back to 0, so width() and height() read the parent again instead of
// the last pass's result.
void Component::clearSize() {
  x_ = 0;
  y_ = 0;
  if (configuredWidth_.given())
    setWidthSize(configuredWidth_);
  else
    width_ = 0;
  if (configuredHeight_.given())
    setHeightSize(configuredHeight_);
  else
    height_ = 0;
  if (item_) item_->clearSize();
}

void Component::afterResize() {
  if (item_) item_->afterResize();
}

void Component::doSize() {
  if (item_) doItemSize();
}

// Called by doSize only when there is a child; the pointer is not checked here.
void Component::doItemSize() {
  item_->doSize();
}

void Component::doWrap() {
  if (item_) doItemWrap();
}

void Component::doItemWrap() {
  item_->doWrap();
}

// Clearing the dirty flag reaches the child too, so an override that renders its item only when
// renderDirty() must do so before calling this.
void Component::render() {
  setRenderDirty(false);
  rendered_ = true;
  cleaned_ = false;
}

void Component::update(ComponentEvent*) {
  if (auto owner = parent()) owner->update(nullptr);
}

void Component::doLayoutTo(std::shared_ptr<DisplayObjectContainer> container) {
  setLayer(std::move(container));
  doLayout();
}

void Component::renderTo(std::shared_ptr<DisplayObjectContainer> container) {
  setLayer(std::move(container));
  render();
}

// rendered_ stays true after clean, so a cleaned component is not drawn again here.
void Component::show() {
  hidden_ = false;
  if (!rendered_) render();
}

void Component::hide() {
  hidden_ = true;
}

void Component::dispose() {
  if (destroyed_) return;
  auto keep = weak_from_this().lock();
  // Cleaning comes before destroy, because teardown lets go of the child and the layer.
  if (rendered_) clean();
  disposed_ = true;
  destroy();
}

void Component::clean() {
  if (item_) item_->clean();
  setRenderDirty(true);
  cleaned_ = true;
}

void Component::destroy() {
  if (destroyed_) return;
  // Set before teardown, so a call that comes back in here returns at once.
  destroyed_ = true;
  auto keep = weak_from_this().lock();
  teardown();
}

void Component::teardown() {
  removeEffects();
  itemSubscription_.cancel();
  // item_ is emptied before the child is destroyed, so code reached from there finds no item.
  if (auto child = std::exchange(item_, nullptr)) child->destroy();
  callbackManager_.destroy();
  margin_ = {};
  padding_ = {};
  configuredWidth_ = {};
  configuredHeight_ = {};
  parent_.reset();
  layer_.reset();
  region_.reset();
}

void Component::setRenderDirty(bool dirty) {
  renderDirty_ = dirty;
  if (item_) item_->setRenderDirty(dirty);
}

void Component::setEffects(std::vector<std::shared_ptr<ComponentEffect>> effects) {
  effects_ = std::move(effects);
  auto self = shared_from_this();
  for (auto& effect : effects_)
    if (effect) effect->setTarget(self);
}

// A position past the end gives null, which makes startEffect and stopEffect do nothing.
std::shared_ptr<ComponentEffect> Component::getEffect(std::size_t index) const {
  return index < effects_.size() ? effects_[index] : nullptr;
}

void Component::startEffect(std::size_t index) {
  if (auto effect = getEffect(index)) effect->start();
}

void Component::stopEffect(std::size_t index) {
  if (auto effect = getEffect(index)) effect->stop();
}

void Component::removeEffects() {
  // Moved to a local, so an effect that calls back into the component cannot disturb the loop.
  auto effects = std::move(effects_);
  effects_.clear();
  for (auto& effect : effects)
    if (effect) effect->destroy();
}

}  // namespace qv
