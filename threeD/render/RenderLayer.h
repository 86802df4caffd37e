#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/gfx3d/SceneView.h"

namespace qv {

class AbstractObject;
class Sprite;
class TweenGroup;

// One 3D view of the table: the camera looking down from the player's side, the table objects on
// it, and the class-wide registry that finds an object by name. Objects enter and leave the
// renderer's scene at the start of the next frame, so handlers may add and remove them at any
// moment; the item list and the registry change at once. The view is drawn on the world layer
// through the installed View3DHost; its display object takes the pointer for picking.
class RenderLayer : public std::enable_shared_from_this<RenderLayer> {
 public:
  enum Performance { LOW_PERFORMANCE, HIGH_PERFORMANCE, AUTO_PERFORMANCE };
  struct Config {
    Performance performance = HIGH_PERFORMANCE;
    bool lazyRender = false;
    bool cleanUpAllowed = false;
    SceneRenderer::Shaders shaders;  // tests replace the shaders to see a failure reported
  };

  static constexpr float kFieldOfView = 50;
  // With 16-bit depth a near plane this far out keeps depth steps at the table as fine as 24 bits
  // with one at 10; nothing but the fade cover comes nearer the camera than 8000.
  static constexpr float kNearPlane = 2400;
  static constexpr float kFarPlane = 21000;
  static constexpr int kPhoneOverhang = 50;  // device pixels of the view above the screen's top
  static constexpr int kAntiAliasing = 4;    // samples a pixel on screens up to the size below
  static constexpr long kMostAntiAliasedPixels = 1'500'000;
  static constexpr const char* kRenderError = "Error while rendering view";

  static std::shared_ptr<RenderLayer> create(Config config);
  static std::shared_ptr<RenderLayer> create() { return create(Config{}); }
  ~RenderLayer();
  RenderLayer(const RenderLayer&) = delete;
  RenderLayer& operator=(const RenderLayer&) = delete;

  // Samples a pixel for a view over a screen of that many device pixels: kAntiAliasing, or 1
  // (none) on a screen larger than kMostAntiAliasedPixels.
  static int samplesFor(glm::ivec2 screen);

  // The object registered under the name on any layer, or none.
  static std::shared_ptr<AbstractObject> getItem(const std::string& name);
  static void resetForTesting();

  const std::shared_ptr<SceneView>& view() const { return view_; }
  // The display object standing for the view on the world layer: the scene puts it on its container.
  const std::shared_ptr<Sprite>& viewObject() const { return viewObject_; }
  const std::vector<std::shared_ptr<AbstractObject>>& items() const { return items_; }
  bool updateObjectsDirty() const { return !added_.empty() || !removed_.empty(); }

  // Starts drawing: the view goes to the world layer and the scene is brought up to date on
  // every frame.
  void render();
  bool rendering() const { return frames_.active(); }
  // One frame's scene update (the drawing itself is the screen's).
  void renderView();

  void add(const std::shared_ptr<AbstractObject>& object);
  void remove(const std::shared_ptr<AbstractObject>& object);
  bool contains(const AbstractObject& object) const;

  // onViewFade on every item: true while the table is covered.
  void fade(bool covered);
  // onViewUpdate on every item.
  void broadcastViewUpdate();
  // Widens or narrows the lens so the board fits the stage, and widens it further when the part
  // of the board below or above the view's centre would reach under the covered edges.
  void adjustZoom();
  // How much of the stage's top and bottom the bars cover, in UI units; counted by the next zoom.
  void setCoveredEdges(double top, double bottom);
  // After a change of the display size: the view covers the screen again and the lens is refitted.
  void updateLayerDimensions();
  // The field of view that fits a board projected to projectedWidth x projectedHeight inside a
  // stage of stageWidth x stageHeight (whole degrees, rounded up).
  static float fittedFieldOfView(float current, double projectedWidth, double projectedHeight,
                                 double stageWidth, double stageHeight, bool fullScreenDesktop);

  // The narrowest field of view at which a board whose projection reaches from minY to maxY
  // (stage units, at the current lens) stays clear of the covered edges, by the same ratio rule;
  // 0 when no edge is covered.
  static float clearedFieldOfView(float current, double minY, double maxY, double stageHeight, double top,
                                  double bottom);

  // Whether a driver description names a software renderer ("software" in any case).
  static bool namesSoftwareDriver(std::string description);

  float fieldOfView() const;
  void setFieldOfView(double degrees);

  void destroy();
  bool destroyed() const { return destroyed_; }
  bool errorSent() const { return errorSent_; }

 private:
  explicit RenderLayer(Config config);
  void build();
  void applySceneChanges();
  void reportFailure(const std::string& failure);
  void checkDriver(const GpuInfo& driver);
  void placeView();
  void listenForPointer();

  Config config_;
  std::shared_ptr<SceneView> view_;
  std::shared_ptr<Sprite> viewObject_;
  std::vector<std::shared_ptr<AbstractObject>> items_;
  std::vector<std::shared_ptr<AbstractObject>> added_;
  std::vector<std::shared_ptr<SceneNode>> removed_;
  std::shared_ptr<TweenGroup> lensTween_;
  Subscription frames_;
  std::vector<Subscription> pointer_;
  double coveredTop_ = 0;
  double coveredBottom_ = 0;
  bool errorSent_ = false;
  bool destroyed_ = false;
};

}  // namespace qv
