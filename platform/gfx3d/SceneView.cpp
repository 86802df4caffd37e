#include "platform/gfx3d/SceneView.h"

#include <algorithm>

#include "platform/gfx3d/DriverCommandBuffers.h"
#include "platform/gfx3d/GlContextLife.h"
#include "platform/gfx3d/Pointer3DEvent.h"
#include "platform/gfx3d/SceneChange.h"

namespace qv {

namespace {
void raise(const std::shared_ptr<SceneNode>& node, const char* type, glm::vec2 point, glm::vec3 at) {
  if (!node || node->disposed()) return;
  Pointer3DEvent event(type, point, at);
  node->dispatchEvent(event);
}
}  // namespace

SceneView::SceneView(Config config)
    : config_(std::move(config)), camera_(config_.camera), renderer_(config_.shaders) {}

void SceneView::setViewport(int x, int y, int width, int height) {
  if (config_.x == x && config_.y == y && config_.width == width && config_.height == height) return;
  config_.x = x;
  config_.y = y;
  config_.width = width;
  config_.height = height;
  invalidate();
}

bool SceneView::needsRender() const {
  return !disposed_ && renderedRevision_ != SceneChange::revision();
}

void SceneView::render(int screenWidth, int screenHeight) {
  if (disposed_) return;
  const bool sceneChanged = needsRender() || screenWidth != screenWidth_ || screenHeight != screenHeight_;
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  renderedRevision_ = SceneChange::revision();
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return;
  // GL's viewport counts from the bottom edge.
  const int glY = screenHeight - config_.y - h;
  SceneRenderer::Outcome outcome;
  const bool ownDepthExpected = drawsOwnDepth();
  bool drawAgain = false;
  // Off-screen, only the part of the viewport on the screen is kept (a phone's view reaches above it).
  const int left = std::max(0, config_.x), bottom = std::max(0, glY);
  const int shownWide = std::min(screenWidth, config_.x + w) - left;
  const int shownHigh = std::min(screenHeight, glY + h) - bottom;
  if (shownWide <= 0 || shownHigh <= 0) return;
  if (config_.samples > 1 && GlContextLife::current() != 0 &&
      multisample_.prepare(shownWide, shownHigh, config_.samples)) {
    // Drawn smoothed off-screen, then copied over the view's rectangle on a background of the
    // screen's clear colour (one view covers the world layer; a second would cover the first).
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    if (!sceneChanged && multisample_.holdsFrame()) {
      // The screen redraws around a 2D change (within its scissor): the scene stands as it was.
      multisample_.resolveInto(static_cast<GLuint>(screen), left, bottom);
      return;
    }
    float clearColour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    multisample_.begin(clearColour);
    outcome = renderer_.render(*root_, camera_, config_.x - left, glY - bottom, w, h);
    multisample_.resolveInto(static_cast<GLuint>(screen), left, bottom);
  } else {
    // Refused off-screen where it was counted on: drawn again once the screen has a depth buffer.
    drawAgain = ownDepthExpected && multisample_.failed();
    outcome = renderer_.render(*root_, camera_, config_.x, glY, w, h);
  }
  stats_.lastFrame = renderer_.lastFrame();
  if (outcome == SceneRenderer::Outcome::Drawn || outcome == SceneRenderer::Outcome::ContextLost)
    ++stats_.frames;
  if (renderer_.contextBegan() && config_.onContext) config_.onContext(GpuInfo::query());
  if (outcome != SceneRenderer::Outcome::Drawn) report(renderer_.error());
  // Uploads made while drawing touched nothing the next frame needs to show.
  renderedRevision_ = drawAgain ? 0 : std::max(renderedRevision_, SceneChange::revision());
}

void SceneView::report(const std::string& failure) {
  if (config_.onFailure) config_.onFailure(failure);
}

std::optional<glm::vec2> SceneView::project(glm::vec3 point) const {
  return camera_.project(point, width(), height());
}

std::optional<PickHit> SceneView::pick(glm::vec2 point) const {
  if (disposed_ || width() <= 0 || height() <= 0) return std::nullopt;
  return ScenePicker::pick(*root_, camera_.ray(point, width(), height()));
}

void SceneView::pointerDown(glm::vec2 point) {
  auto hit = pick(point);
  hover(hit, point);
  pressed_ = hit ? hit->node : nullptr;
  if (hit) raise(hit->node, Pointer3DEvent::MOUSE_DOWN, point, hit->point);
}

void SceneView::pointerMove(glm::vec2 point) {
  hover(pick(point), point);
}

void SceneView::pointerUp(glm::vec2 point) {
  auto hit = pick(point);
  hover(hit, point);
  auto pressed = pressed_.lock();
  pressed_.reset();
  if (!hit) return;
  raise(hit->node, Pointer3DEvent::MOUSE_UP, point, hit->point);
  if (pressed == hit->node) raise(hit->node, Pointer3DEvent::CLICK, point, hit->point);
}

void SceneView::pointerLeave() {
  hover(std::nullopt, {-1, -1});
}

void SceneView::hover(const std::optional<PickHit>& hit, glm::vec2 point) {
  auto previous = hovered_.lock();
  auto now = hit ? hit->node : nullptr;
  if (previous == now) {
    if (hit) lastHoverPoint_ = hit->point;
    return;
  }
  hovered_ = now;
  raise(previous, Pointer3DEvent::MOUSE_OUT, point, lastHoverPoint_);
  if (hit) {
    lastHoverPoint_ = hit->point;
    raise(now, Pointer3DEvent::MOUSE_OVER, point, hit->point);
  }
}

void SceneView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  root_->dispose();
  // A screen-sized buffer at several samples a pixel; it would otherwise stay until the last
  // holder of the view lets go, which after a battle can be the next battle.
  multisample_.release();
  // The driver's command buffers still name them, and would keep them until the next battle.
  DriverCommandBuffers::letGo();
}

}  // namespace qv
