#pragma once

#include "ui/component/Component.h"

namespace qv {

class DisplayObjectContainer;

// A component that draws into a display container of its own, its graphic: a skin clip supplied
// by the subclass before the panel is configured, else an empty sprite. A panel is not z-tracked;
// it stands where its container puts it.
class Panel : public Component {
 public:
  using Config = Component::Config;

  static std::shared_ptr<Panel> create(const Config& config);
  ~Panel() override;

  // The graphic's origin on the stage, in logical UI units.
  double globalX() const;
  double globalY() const;
  struct Position {
    double x, y;
  };
  // globalX and globalY together.
  Position getPosition() const { return {globalX(), globalY()}; }
  const std::shared_ptr<DisplayObjectContainer>& graphic() const { return graphic_; }
  // Stops every clip in it.
  void setGraphic(std::shared_ptr<DisplayObjectContainer> graphic);

  void setX(double value) override;
  void setY(double value) override;
  // The graphic at (x, y), on top of the layer's children.
  void render() override;
  // Show and hide the graphic; neither changes hidden, and show does not render.
  void show() override;
  void hide() override;
  void clean() override;
  std::shared_ptr<DisplayObject> effectDisplayObject() const override;

 protected:
  Panel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<DisplayObjectContainer> graphic_;
};

}  // namespace qv
