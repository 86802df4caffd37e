/*
 * Keeps a set of table objects in step with a 3D view, its pointer input and its lens. add() and
 * remove() change the item list at once but only queue the scene work, which a frame callback
 * started by render() carries out in applySceneChanges(). Display changes go through placeView()
 * and then adjustZoom(), which measures the board with the current lens and picks a new field of
 * view. Layers share the name registry and the flag for the driver report.
 */
#include "threeD/render/RenderLayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/util/BitmapUtil.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/gfx3d/View3DHost.h"
#include "platform/loop/FrameDemand.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/objects/AbstractObject.h"
#include "threeD/render/ProjectionUtil.h"
#include "ui/base/UiContext.h"
#include "ui/messages/MsgManager.h"

namespace qv {

namespace {

std::map<std::string, std::weak_ptr<AbstractObject>>& registry() {
  static std::map<std::string, std::weak_ptr<AbstractObject>> itemsByNames;
  return itemsByNames;
}

bool& driverReported() {
  static bool reported = false;
  return reported;
}

// The screen in device pixels: the logical stage times the UI scale.
glm::ivec2 screenSize() {
  const auto& ui = UiContext::current();
  return {static_cast<int>(std::lround(ui.stageWidth() * ui.scaleCoef())),
          static_cast<int>(std::lround(ui.stageHeight() * ui.scaleCoef()))};
}

}  // namespace

std::shared_ptr<RenderLayer> RenderLayer::create(Config config) {
  // build() needs weak_from_this(), which is empty inside a constructor, so the layer is finished
  // only once a shared_ptr owns it.
  auto layer = std::shared_ptr<RenderLayer>(new RenderLayer(std::move(config)));
  layer->build();
  return layer;
}

RenderLayer::RenderLayer(Config config) : config_(std::move(config)) {}

RenderLayer::~RenderLayer() {
  if (!destroyed_) destroy();
}

std::shared_ptr<AbstractObject> RenderLayer::getItem(const std::string& name) {
  auto it = registry().find(name);
  // The registry holds weak pointers, so a name may outlive its object; lock() then gives null, as
  // for an unknown name.
  return it == registry().end() ? nullptr : it->second.lock();
}

void RenderLayer::resetForTesting() {
  registry().clear();
  driverReported() = false;
}

int RenderLayer::samplesFor(glm::ivec2 screen) {
  // Four samples a pixel cost 16 bytes of it (colour; the view keeps no depth there); on a screen of
  // large-tablet size that is some 62 MiB, and its pixels are too small for a stepped edge to show.
  const long pixels = static_cast<long>(screen.x) * screen.y;
  // A 1280 x 800 screen has 1,024,000 pixels and gets 4 samples; 1920 x 1080 has 2,073,600 and
  // gets 1.
  return pixels <= kMostAntiAliasedPixels ? kAntiAliasing : 1;
}

void RenderLayer::build() {
  // The layer owns the view that gets these callbacks; a strong pointer in them could form a cycle
  // that keeps both alive.
  std::weak_ptr<RenderLayer> weak = weak_from_this();
  view_ = SceneView::create({
      .camera = {.fieldOfViewDegrees = kFieldOfView,
                 .nearPlane = kNearPlane,
                 .farPlane = kFarPlane,
                 .position = {0, 11200, -11000},
                 .target = {0, 0, 0}},
      .onFailure =
          [weak](const std::string& failure) {
            if (auto self = weak.lock()) self->reportFailure(failure);
          },
      .onContext =
          [weak](const GpuInfo& driver) {
            if (auto self = weak.lock()) self->checkDriver(driver);
          },
      .shaders = config_.shaders,
      .samples = samplesFor(screenSize()),
  });
  viewObject_ = Sprite::create();
  viewObject_->setName("renderLayerView");
  placeView();
  listenForPointer();
}

void RenderLayer::placeView() {
  const glm::ivec2 screen = screenSize();
  const bool phone = !UiContext::current().device().isDesktop();
  // The view starts above the screen and grows by the same amount, so its bottom edge stays on the
  // screen's: a phone screen 1080 pixels high gives y = -50 and a height of 1130.
  const int y = phone ? -kPhoneOverhang : 0;
  const int height = screen.y - y;
  view_->setViewport(0, y, screen.x, height);
  viewObject_->setPosition(0, y);
  // A clear hit area over the whole view, so the world layer hears the pointer there.
  auto& g = viewObject_->graphics();
  g.clear();
  g.beginFill(0x000000, 0);
  g.drawRect(0, 0, screen.x, height);
  g.endFill();
}

void RenderLayer::listenForPointer() {
  auto at = [](RenderLayer& self, const MouseEvent& e) {
    // Stage coordinates become view coordinates: with the view at y = -50, a pointer at stage y 10
    // is 60 down the view.
    return glm::vec2(e.stageX() - self.view_->x(), e.stageY() - self.view_->y());
  };
  std::weak_ptr<RenderLayer> weak = weak_from_this();
  auto handler = [weak, at](void (SceneView::*step)(glm::vec2)) {
    return [weak, at, step](MouseEvent& e) {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      ((*self->view_).*step)(at(*self, e));
    };
  };
  pointer_.push_back(viewObject_->on(MouseEvent::kMouseDown, handler(&SceneView::pointerDown)));
  pointer_.push_back(viewObject_->on(MouseEvent::kMouseMove, handler(&SceneView::pointerMove)));
  pointer_.push_back(viewObject_->on(MouseEvent::kMouseUp, handler(&SceneView::pointerUp)));
  pointer_.push_back(viewObject_->on(MouseEvent::kRollOut, [weak](MouseEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed_) self->view_->pointerLeave();
  }));
}

void RenderLayer::render() {
  // An active frame subscription marks a layer that already draws, so a second call adds neither
  // the view nor the callback again.
  if (destroyed_ || rendering()) return;
  if (auto host = View3DHost::current()) host->addView(view_);
  // After logic and tweens, right before the screen draws, so what they changed shows at once.
  frames_ = FrameDemand::onRaisedFrame(
      Loop::main(),
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->renderView();
      },
      FramePriority::kRender + 1);
}

void RenderLayer::renderView() {
  if (destroyed_ || !view_) return;
  applySceneChanges();
}

void RenderLayer::applySceneChanges() {
  if (!updateObjectsDirty()) return;
  // Both queues are moved out before use: if align() leads to an add() or remove(), that work goes
  // into the fresh lists and waits for the next frame.
  auto removed = std::move(removed_);
  removed_.clear();
  // Removals go first, so an object taken out and put back within one frame ends up in the scene.
  // A node that had not yet joined the root fails the parent test.
  for (const auto& node : removed)
    if (node && node->parent() == view_->root()) view_->scene().removeChild(node);
  auto added = std::move(added_);
  added_.clear();
  for (const auto& object : added) {
    // An object added and removed again before this frame is still queued here but no longer an
    // item.
    if (!contains(*object)) continue;
    if (auto node = object->abstractObject3d()) view_->scene().addChild(node);
    object->align();
  }
}

void RenderLayer::reportFailure(const std::string& failure) {
  if (errorSent_) return;
  errorSent_ = true;
  MsgManager::riseError(kRenderError, MsgManager::Error{.name = "RenderError", .message = failure});
}

// Once per run: every later battle's table draws with the same driver.
void RenderLayer::checkDriver(const GpuInfo& driver) {
  const std::string description = driver.description();
  // The name test comes first, so only a software driver sets the shared flag; exchange() returns
  // the old value, which lets just the first such report through.
  if (!namesSoftwareDriver(description) || std::exchange(driverReported(), true)) return;
  auto connection = AppManager::instance().connection();
  MsgManager::riseError("Driver error: " + description + "; platfrom:" + AppManager::switches().platformCode +
                        "; analyticId:" + std::to_string(connection ? connection->analyticId() : 0));
}

bool RenderLayer::namesSoftwareDriver(std::string description) {
  // tolower() is undefined for negative values other than EOF, so each byte passes through
  // unsigned char.
  std::transform(description.begin(), description.end(), description.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return description.find("software") != std::string::npos;
}

bool RenderLayer::contains(const AbstractObject& object) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == &object; });
}

void RenderLayer::add(const std::shared_ptr<AbstractObject>& object) {
  // A second add of the same object is ignored; remove() erases a single entry and relies on
  // items_ having no duplicates.
  if (!object || destroyed_ || contains(*object)) return;
  items_.push_back(object);
  // A later object with the same name takes the entry over.
  if (!object->name().empty()) registry()[object->name()] = object;
  object->setLayer(shared_from_this());
  added_.push_back(object);
  FrameDemand::request(Loop::main());  // the scene takes it on the next frame
}

void RenderLayer::remove(const std::shared_ptr<AbstractObject>& object) {
  if (!object || !contains(*object)) return;
  items_.erase(std::find(items_.begin(), items_.end(), object));
  // Whichever object holds the name loses it.
  if (!object->name().empty()) registry().erase(object->name());
  object->setLayer(nullptr);
  // The node is queued, not the object, so the scene can still let go of it after the object is
  // gone.
  removed_.push_back(object->abstractObject3d());
  FrameDemand::request(Loop::main());
}

void RenderLayer::fade(bool covered) {
  // The loop runs over a copy because a handler may add or remove items, which would invalidate
  // iterators into items_.
  auto items = items_;
  for (const auto& item : items) item->onViewFade(covered);
}

void RenderLayer::broadcastViewUpdate() {
  auto items = items_;
  for (const auto& item : items) item->onViewUpdate();
}

float RenderLayer::fieldOfView() const {
  return view_->camera().fieldOfView();
}

void RenderLayer::setFieldOfView(double degrees) {
  view_->camera().setFieldOfView(static_cast<float>(degrees));
}

float RenderLayer::fittedFieldOfView(float current, double projectedWidth, double projectedHeight,
                                     double stageWidth, double stageHeight, bool fullScreenDesktop) {
  auto fitted =
      BitmapUtil::fitInside(BitmapUtil::Box{projectedWidth, projectedHeight}, stageWidth, stageHeight);
  if (fitted.width <= 0) return current;
  // A board that must shrink needs a proportionally wider lens: a width of 1000 at 50 degrees,
  // fitted to 800, gives 62.5 and returns 63, or 75 with the full-screen factor.
  double degrees = current * projectedWidth / fitted.width;
  if (fullScreenDesktop) degrees *= 1.2;
  // Whole degrees up, without letting float noise push an exact 60 to 61.
  return static_cast<float>(std::ceil(degrees - 1e-6));
}

float RenderLayer::clearedFieldOfView(float current, double minY, double maxY, double stageHeight, double top,
                                      double bottom) {
  const double middle = stageHeight / 2;
  double ratio = 0;
  // Compares the board's reach from the centre with the free distance to the bar. With a stage of
  // 600, a bottom bar of 60 and maxY 580 the ratio is 280 / 240, so 50 degrees become 58.33 and
  // return as 59. A bar reaching the centre is skipped, as its divisor would be zero or negative.
  if (bottom > 0 && middle > bottom) ratio = std::max(ratio, (maxY - middle) / (middle - bottom));
  if (top > 0 && middle > top) ratio = std::max(ratio, (middle - minY) / (middle - top));
  // Zero loses against the fitted value in adjustZoom(), so without covered edges the fit alone
  // decides.
  if (ratio <= 0) return 0;
  return static_cast<float>(std::ceil(current * ratio - 1e-6));
}

void RenderLayer::setCoveredEdges(double top, double bottom) {
  coveredTop_ = std::max(0.0, top);
  coveredBottom_ = std::max(0.0, bottom);
}

void RenderLayer::adjustZoom() {
  if (destroyed_) return;
  auto board = getItem("board");
  auto node = board ? board->abstractObject3d() : nullptr;
  if (!node) return;
  const auto& ui = UiContext::current();
  auto bounds = ProjectionUtil::getObjectBounds(*node, view_->camera(), ui.stageWidth(), ui.stageHeight());
  if (bounds.empty || bounds.width <= 0 || bounds.height <= 0) return;
  const bool fullScreenDesktop = ui.device().isDesktop() && AppManager::switches().fullScreen;
  // Both values scale the current lens, at which the bounds were measured; taking the wider one
  // meets both demands.
  const float target = std::max(fittedFieldOfView(fieldOfView(), bounds.width, bounds.height, ui.stageWidth(),
                                                  ui.stageHeight(), fullScreenDesktop),
                                clearedFieldOfView(fieldOfView(), bounds.minY, bounds.maxY, ui.stageHeight(),
                                                   coveredTop_, coveredBottom_));
  if (!AppManager::settings().allow3DEffects) {
    // A tween still under way would overwrite the value set here.
    if (lensTween_) lensTween_->stop();
    setFieldOfView(target);
    broadcastViewUpdate();
    return;
  }
  if (!lensTween_) lensTween_ = TweenGroup::create();
  std::weak_ptr<RenderLayer> weak = weak_from_this();
  auto broadcast = [weak] {
    if (auto self = weak.lock(); self && !self->destroyed_) self->broadcastViewUpdate();
  };
  auto lens = TweenProperty::accessor(shared_from_this(), "fieldOfView", &RenderLayer::fieldOfView,
                                      &RenderLayer::setFieldOfView);
  lensTween_->to({lens.to(target)},
                 {.duration = 1, .delay = 0.5, .onUpdate = broadcast, .onComplete = broadcast});
}

void RenderLayer::updateLayerDimensions() {
  if (destroyed_) return;
  placeView();
  view_->camera().setTarget({0, 0, 0});
  adjustZoom();
}

void RenderLayer::destroy() {
  if (destroyed_) return;
  frames_.cancel();
  auto items = items_;
  for (const auto& item : items) item->destroy();
  // The frame callback is already cancelled, so removals still queued are applied by hand while
  // the view has its scene.
  applySceneChanges();
  items_.clear();
  added_.clear();
  removed_.clear();
  pointer_.clear();
  if (lensTween_) lensTween_->dispose();
  if (auto host = View3DHost::current()) host->removeView(view_);
  view_->dispose();
  if (viewObject_) viewObject_->removeFromParent();
  destroyed_ = true;
}

}  // namespace qv
