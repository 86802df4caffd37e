#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx3d/FrustumCamera.h"
#include "platform/gfx3d/GpuInfo.h"
#include "platform/gfx3d/MultisampleTarget.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/gfx3d/ScenePicker.h"
#include "platform/gfx3d/SceneRenderer.h"
#include "platform/gfx3d/View3D.h"

namespace qv {

// A 3D view of the world layer: a scene, its camera and a viewport on the screen (device pixels,
// top-left origin; it may reach past the screen's edges). It renders only after something in a
// scene changed, picks nodes under the pointer and raises Pointer3DEvents on them. What keeps a
// frame from being drawn is reported, never thrown: no context, a shader that does not build,
// and a lost context (the scene is then sent to the new one).
class SceneView : public View3D {
 public:
  struct Config {
    FrustumCamera::Config camera;
    int x = 0;  // the viewport; a width or height of 0 takes the screen's
    int y = 0;
    int width = 0;
    int height = 0;
    std::function<void(const std::string& failure)> onFailure;
    std::function<void(const GpuInfo& driver)> onContext;  // a context first drawn into
    SceneRenderer::Shaders shaders;
    int samples = 0;  // anti-aliasing: samples per pixel (drawn off-screen); below 2: none
  };
  struct Stats {
    std::uint64_t frames = 0;
    SceneRenderer::FrameStats lastFrame;
  };

  static std::shared_ptr<SceneView> create(Config config) {
    return std::shared_ptr<SceneView>(new SceneView(std::move(config)));
  }

  SceneNode& scene() { return *root_; }
  const std::shared_ptr<SceneNode>& root() const { return root_; }
  FrustumCamera& camera() { return camera_; }
  const FrustumCamera& camera() const { return camera_; }

  void setViewport(int x, int y, int width, int height);
  int x() const { return config_.x; }
  int y() const { return config_.y; }
  // The viewport's size: as set, else the screen's at the last render.
  int width() const { return config_.width > 0 ? config_.width : screenWidth_; }
  int height() const { return config_.height > 0 ? config_.height : screenHeight_; }

  void render(int screenWidth, int screenHeight) override;
  bool needsRender() const override;
  // Drawn smoothed off-screen, it needs no depth buffer of the screen's (until the driver refuses
  // its target); the off-screen target has none either, see MultisampleTarget.
  bool drawsOwnDepth() const override { return config_.samples > 1 && !multisample_.failed(); }
  // Forces the next frame (a new screen, a lost context).
  void invalidate() { renderedRevision_ = 0; }

  // A scene point in viewport pixels; nothing when it lies behind the camera.
  std::optional<glm::vec2> project(glm::vec3 point) const;
  // The nearest pickable surface under a viewport point.
  std::optional<PickHit> pick(glm::vec2 point) const;

  // The pointer at a viewport point: mouseDown3d, mouseUp3d and click3d (up on the node pressed),
  // mouseOver3d and mouseOut3d when the node under it changes.
  void pointerDown(glm::vec2 point);
  void pointerMove(glm::vec2 point);
  void pointerUp(glm::vec2 point);
  // The pointer has left the view: out of the node under it.
  void pointerLeave();

  const Stats& stats() const { return stats_; }
  // Whether it holds its own smoothing buffers (drawn once with samples, not disposed since).
  bool holdsOffscreenBuffers() const { return multisample_.holdsBuffers(); }
  // Ends the view; its buffers go at once, though something may still hold the object.
  void dispose();
  bool disposed() const { return disposed_; }

 private:
  explicit SceneView(Config config);
  void hover(const std::optional<PickHit>& hit, glm::vec2 point);
  void report(const std::string& failure);

  Config config_;
  FrustumCamera camera_;
  std::shared_ptr<SceneNode> root_ = SceneNode::create();
  SceneRenderer renderer_;
  MultisampleTarget multisample_;
  std::uint64_t renderedRevision_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  std::weak_ptr<SceneNode> pressed_;
  std::weak_ptr<SceneNode> hovered_;
  glm::vec3 lastHoverPoint_{0};
  Stats stats_;
  bool disposed_ = false;
};

}  // namespace qv
