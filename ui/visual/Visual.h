#pragma once

#include <memory>
#include <optional>

#include "platform/display/Matrix.h"
#include "ui/component/Component.h"

namespace qv {

class Bitmap;
class DisplayObject;

// A component bound to one display object (a skin clip, an empty container drawn into, a bitmap).
// Rendering puts the object on the layer and, unless zOrder is IGNORE, registers it with the
// layer's z tracking. While it fades, a visual may stand in for itself with a bitmap snapshot.
class Visual : public Component {
 public:
  struct Config : Component::Config {
    std::shared_ptr<DisplayObject> visual;
    int zOrder = 0;  // 0: tracked below every named band; ZOrder::IGNORE: not tracked
  };

  static std::shared_ptr<Visual> create(const Config& config);
  ~Visual() override;

  const std::shared_ptr<DisplayObject>& visual() const { return visual_; }
  // Stops the clips in it; the width and height keep a configured size, else take the object's.
  virtual void setVisual(std::shared_ptr<DisplayObject> visual);
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder) { zOrder_ = zOrder; }
  // What stands for the visual in its layer's stacking: the snapshot while one is shown.
  std::shared_ptr<DisplayObject> zOrderVisual() const;

  void setX(double value) override;
  void setY(double value) override;
  // A visual never reads its parent's box: an unset size is the display object's.
  double width() const override;
  void setWidth(double value) override;
  double height() const override;
  void setHeight(double value) override;
  double alpha() const;
  void setAlpha(double value);
  // Fits this visual into a container visual: origin 0, the container's size.
  void fillContainer(const std::shared_ptr<Visual>& container);
  std::shared_ptr<Visual> container() const { return container_.lock(); }
  // The display object's origin on the stage, in logical UI units.
  double globalX() const;
  double globalY() const;

  void render() override;
  // The display object is on the layer, at any depth.
  bool isRendered() const;
  void clean() override;

 protected:
  Visual() = default;
  void configure(const Config& config);
  void teardown() override;

  // The size of the display object's visible pixels becomes the visual's size.
  void fetchSize();
  // Shows a trimmed bitmap snapshot of the display object in its place (hiding the object); the
  // snapshot takes its place in the stacking. Nothing when the object shows no pixel.
  virtual void swapWithBitmapSnapshot();
  // Drops the snapshot; the display object is shown again only when asked.
  virtual void disposeBitmapSnapshot(bool showDisplayObject = false);
  bool hasBitmapSnapshot() const { return transitionCache_ != nullptr; }
  // The display object is a direct child of the layer.
  bool onLayer() const;

 private:
  std::shared_ptr<DisplayObject> visual_;
  std::optional<double> alpha_;
  std::weak_ptr<Visual> container_;
  int zOrder_ = 0;
  std::optional<Matrix> transitionMatrix_;
  std::shared_ptr<Bitmap> transitionCache_;
};

}  // namespace qv
