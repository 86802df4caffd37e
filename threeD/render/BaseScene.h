#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

class RenderLayer;
class Sprite;

// A screen element carrying 3D render layers: their views join its container on the world layer,
// and resizing, fading and zooming are passed to each of them.
class BaseScene {
 public:
  static constexpr const char* kAddViewError = "Error while adding view";

  BaseScene();
  virtual ~BaseScene();
  BaseScene(const BaseScene&) = delete;
  BaseScene& operator=(const BaseScene&) = delete;

  const std::vector<std::shared_ptr<RenderLayer>>& layers() const { return layers_; }
  const std::shared_ptr<Sprite>& container() const { return container_; }

  // The container goes onto the world layer and every layer starts drawing each frame.
  virtual void render();
  virtual void addLayer(const std::shared_ptr<RenderLayer>& layer);
  virtual void fade(bool out = false);
  virtual void adjustZoom();
  // The bars over the stage's top and bottom (UI units): the zoom keeps the board clear of them.
  void setCoveredEdges(double top, double bottom);
  // After a change of the display size: each view covers the screen again.
  virtual void applyFullScreenMode();
  // Rendering goes on every frame: pauses, the collision display and the snapshot leave it be.
  virtual void suspendRendering() {}
  virtual void resumeRendering() {}
  virtual void removeAll();
  virtual void destroy();
  bool rendered() const { return rendered_; }
  bool destroyed() const { return destroyed_; }

 private:
  std::shared_ptr<Sprite> container_;
  std::vector<std::shared_ptr<RenderLayer>> layers_;
  Subscription displayChange_;
  bool rendered_ = false;
  bool destroyed_ = false;
};

}  // namespace qv
