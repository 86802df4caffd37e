/*
 * Copies pose values onto the node and turns its pointer events into named reactions. Binding a
 * reaction stores a callback that holds the object weakly and, the first time, subscribes to the
 * node's pointer events. The event handlers keep the press flag, hover timer and swipe in step
 * before they fire a name. Subscribing needs a node, so create() sets the node before it applies
 * the config.
 */
#include "threeD/objects/BaseObject.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/gfx3d/Pointer3DEvent.h"
#include "platform/loop/Timer.h"
#include "ui/effects/TouchCircleFeedback.h"
#include "ui/interaction/SwipeInteraction.h"

namespace qv {

std::shared_ptr<BaseObject> BaseObject::create(const Config& config, std::shared_ptr<SceneNode> node) {
  auto object = std::shared_ptr<BaseObject>(new BaseObject());
  object->setNode(std::move(node));
  object->applyConfig(config);
  return object;
}

BaseObject::BaseObject() = default;
BaseObject::~BaseObject() = default;

void BaseObject::applyConfig(const Config& config) {
  AbstractObject::applyConfig(config);
  for (auto [name, fn] : {std::pair{kClick, &config.click},
                          {kDown, &config.down},
                          {kUp, &config.up},
                          {kLonghover, &config.longhover},
                          {kRollout, &config.rollout},
                          {kRollover, &config.rollover}}) {
    if (*fn) bind(name, *fn);
  }
  if (config.swipe) swipe(config.swipe);
}

// The pose is pushed at once, so values set before the node arrived are not lost. Where
// posesNode() is false the node stays as it was given.
void BaseObject::setNode(std::shared_ptr<SceneNode> node) {
  node_ = std::move(node);
  moveNode();
}

// Null when the node is missing or is not a mesh, such as a billboard.
std::shared_ptr<Mesh> BaseObject::object3d() const {
  return std::dynamic_pointer_cast<Mesh>(node_);
}

std::shared_ptr<BitmapTexture> BaseObject::getTexture(const std::string& path, double scale) {
  auto library = AppManager::managers().get<ImageLibrary>();
  auto texture = library ? library->getTexture(path, scale) : nullptr;
  // The table's pictures (board, backdrop, backs) are photographs seen at a slant: packed, they
  // cost the driver an eighth of their memory with no loss that shows.
  if (texture) texture->compressWhenUploaded();
  return texture;
}

void BaseObject::bind(const char* name, Reaction fn) {
  if (destroyed() || !fn) return;
  // The callback is stored in the object's own manager, so a strong pointer here would keep the
  // object alive for good.
  std::weak_ptr<AbstractObject> weak = weak_from_this();
  callbackManager().bind(name, Callback([weak, fn = std::move(fn)](const Args&) {
                           if (auto self = std::static_pointer_cast<BaseObject>(weak.lock())) fn(self);
                         }));
  setMouseEvents();
}

void BaseObject::fire(const char* name) {
  if (destroyed()) return;
  // A reaction may destroy the object or release its last reference while the manager is still
  // executing.
  auto keep = shared_from_this();
  callbackManager().execute(name);
}

void BaseObject::click(Reaction fn) {
  bind(kClick, std::move(fn));
}
void BaseObject::down(Reaction fn) {
  bind(kDown, std::move(fn));
}
void BaseObject::up(Reaction fn) {
  bind(kUp, std::move(fn));
}
void BaseObject::rollover(Reaction fn) {
  bind(kRollover, std::move(fn));
}
void BaseObject::rollout(Reaction fn) {
  bind(kRollout, std::move(fn));
}

void BaseObject::longhover(Reaction fn) {
  // The timer is made once, and later bindings share it. onOver() restarts it from zero: a pointer
  // that leaves after 500 ms and returns must stay the full 750 ms again.
  if (!hoverTimer_ && fn && !destroyed()) {
    hoverTimer_ = std::make_unique<Timer>(kLongHoverMs, 1);
    hoverDone_ = hoverTimer_->on(
        TimerEvent::TIMER_COMPLETE, weak_from_this(),
        [](AbstractObject& self, TimerEvent&) { static_cast<BaseObject&>(self).longhover(); });
  }
  bind(kLonghover, std::move(fn));
}

void BaseObject::swipe(Reaction fn) {
  if (destroyed() || !fn) return;
  // One swipe manager serves the object and is made at the first binding, so objects without a
  // swipe reaction have none. Its reaction lives in the manager's own callbacks under "all", not
  // among the named ones that fire() runs.
  if (!swipeManager_)
    swipeManager_ =
        SwipeInteraction::create({.visualFeedbackClass = [] { return TouchCircleFeedback::create(); }});
  std::weak_ptr<AbstractObject> weak = weak_from_this();
  swipeManager_->callbackManager().bind("all", Callback([weak, fn = std::move(fn)](const Args&) {
                                          if (auto self = std::static_pointer_cast<BaseObject>(weak.lock()))
                                            fn(self);
                                        }));
  setMouseEvents();
}

void BaseObject::swipe() {
  if (destroyed() || !swipeManager_) return;
  auto keep = shared_from_this();
  swipeManager_->callbackManager().execute("all");
}

// The hover timer and swipe manager survive, so reactions can be bound again without rebuilding
// them.
void BaseObject::removeCallbacks() {
  callbackManager().removeAll();
  if (swipeManager_) swipeManager_->callbackManager().remove("all");
}

void BaseObject::setMouseEvents() {
  // Without a node the flag stays false, so a binding made after the node is set can still
  // subscribe. Once set, the flag prevents double subscriptions, which would fire each reaction
  // twice.
  if (mouseEventsSet_ || !node_) return;
  mouseEventsSet_ = true;
  node_->setMouseEnabled(true);
  auto weak = weak_from_this();
  // weak_from_this() is typed to AbstractObject, so handlers receive that type. The cast holds
  // because the subscriber is this BaseObject.
  auto as = [](AbstractObject& self) -> BaseObject& { return static_cast<BaseObject&>(self); };
  pointer_.push_back(node_->on(Pointer3DEvent::MOUSE_DOWN, weak,
                               [as](AbstractObject& self, Pointer3DEvent& e) { as(self).onPress(e); }));
  // Release leaves isDown_ alone; onClick() reads and clears it.
  pointer_.push_back(node_->on(Pointer3DEvent::MOUSE_UP, weak,
                               [as](AbstractObject& self, Pointer3DEvent&) { as(self).fire(kUp); }));
  pointer_.push_back(node_->on(Pointer3DEvent::CLICK, weak,
                               [as](AbstractObject& self, Pointer3DEvent&) { as(self).onClick(); }));
  pointer_.push_back(node_->on(Pointer3DEvent::MOUSE_OVER, weak,
                               [as](AbstractObject& self, Pointer3DEvent&) { as(self).onOver(); }));
  pointer_.push_back(node_->on(Pointer3DEvent::MOUSE_OUT, weak,
                               [as](AbstractObject& self, Pointer3DEvent&) { as(self).onOut(); }));
}

void BaseObject::onPress(const Pointer3DEvent& event) {
  auto keep = shared_from_this();
  isDown_ = true;
  if (swipeManager_) {
    // The swipe starts from a projected screen point, so an object on no layer, or a point that
    // can't be projected, starts none.
    auto at = convert3Dto2Dcoordinates(event.scenePosition());
    if (at) swipeManager_->start(*at);
  }
  // Pressing cancels a pending long hover; the timer starts again only when the pointer next
  // enters.
  if (hoverTimer_) hoverTimer_->stop();
  fire(kDown);
}

void BaseObject::onClick() {
  // A click counts only if the press began here and the pointer has not left since. Press, leave,
  // return and release gives no click, because onOut() cleared the flag.
  if (!isDown_) return;
  isDown_ = false;
  // The swipe manager can refuse the click; the press flag is already cleared by then.
  if (swipeManager_ && !swipeManager_->allowClick()) return;
  fire(kClick);
}

void BaseObject::onOver() {
  if (hoverTimer_) {
    hoverTimer_->reset();
    hoverTimer_->start();
  }
  fire(kRollover);
}

void BaseObject::onOut() {
  isDown_ = false;
  if (hoverTimer_) hoverTimer_->stop();
  fire(kRollout);
}

// Writes the whole pose whichever value changed, narrowing the stored doubles to the node's
// floats. All six setters end here.
void BaseObject::moveNode() {
  if (!node_ || !posesNode()) return;
  node_->setPosition({float(x()), float(y()), float(z())});
  node_->setRotation({float(rotationX()), float(rotationY()), float(rotationZ())});
}

void BaseObject::setX(double value) {
  AbstractObject::setX(value);
  moveNode();
}
void BaseObject::setY(double value) {
  AbstractObject::setY(value);
  moveNode();
}
void BaseObject::setZ(double value) {
  AbstractObject::setZ(value);
  moveNode();
}
void BaseObject::setRotationX(double value) {
  AbstractObject::setRotationX(value);
  moveNode();
}
void BaseObject::setRotationY(double value) {
  AbstractObject::setRotationY(value);
  moveNode();
}
void BaseObject::setRotationZ(double value) {
  AbstractObject::setRotationZ(value);
  moveNode();
}

// Pointer input is taken down first and AbstractObject::destroy() comes last, because that call
// disposes the node and marks the object destroyed.
void BaseObject::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  if (swipeManager_) swipeManager_->destroy();
  swipeManager_.reset();
  pointer_.clear();
  // The geometry is treated as this object's own: a mesh passed in must not share it with another
  // that is still in use.
  if (auto mesh = object3d(); mesh && mesh->geometry()) {
    mesh->geometry()->dispose();
    mesh->setGeometry(nullptr);
  }
  // The subscription is cancelled while the timer it listens to still exists.
  hoverDone_.cancel();
  hoverTimer_.reset();
  AbstractObject::destroy();
}

}  // namespace qv
