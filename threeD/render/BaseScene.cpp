/*
 * Groups 3D render layers into one screen element and passes each screen-wide change on to them.
 * Layers are first collected by addLayer(), then render() attaches their views and starts them in
 * that order. Display changes arrive by event until destroy() cancels the subscription.
 */
#include "threeD/render/BaseScene.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "platform/display/Sprite.h"
#include "threeD/render/RenderLayer.h"
#include "ui/messages/MsgManager.h"

namespace qv {

BaseScene::BaseScene() : container_(Sprite::create()) {
  container_->setName("scene");
  displayChange_ = AppManager::instance().on(GameEvent::ON_DISPLAY_STATE_CHANGE,
                                             [this](GameEvent&) { applyFullScreenMode(); });
}

BaseScene::~BaseScene() = default;

void BaseScene::render() {
  if (destroyed_ || rendered_) return;
  rendered_ = true;
  if (const auto& world = AppManager::instance().rootLayer()) world->addChild(container_);
  for (const auto& layer : layers_) {
    // A view the container refuses (none, or one that holds the scene) is reported; the layer
    // still starts and the other views still join.
    if (!layer->viewObject() || !container_->addChild(layer->viewObject()))
      MsgManager::riseError(
          kAddViewError,
          MsgManager::Error{.name = "ViewError", .message = "the scene refused the layer's view"});
    layer->render();
  }
}

void BaseScene::addLayer(const std::shared_ptr<RenderLayer>& layer) {
  // This only stores the layer: render() starts layers in a loop that runs once, so layers belong
  // here before that call.
  if (layer) layers_.push_back(layer);
}

void BaseScene::fade(bool out) {
  for (const auto& layer : layers_) layer->fade(out);
}

void BaseScene::adjustZoom() {
  for (const auto& layer : layers_) layer->adjustZoom();
}

void BaseScene::setCoveredEdges(double top, double bottom) {
  for (const auto& layer : layers_) layer->setCoveredEdges(top, bottom);
}

void BaseScene::applyFullScreenMode() {
  for (const auto& layer : layers_) layer->updateLayerDimensions();
}

void BaseScene::removeAll() {
  // The list is emptied before a layer is destroyed, so code reached from there sees a scene
  // without layers rather than a half-destroyed one.
  auto layers = std::move(layers_);
  layers_.clear();
  for (const auto& layer : layers) {
    if (layer->viewObject()) layer->viewObject()->removeFromParent();
    layer->destroy();
  }
}

void BaseScene::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // Cancelled first, since the callback holds a bare this and would reach layers that are being
  // taken down.
  displayChange_.cancel();
  removeAll();
  container_->removeFromParent();
}

}  // namespace qv
