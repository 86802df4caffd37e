#pragma once

#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/UiTestFixture.h"

namespace qv::test {

// The toolkit fixture with the UI layer on a stage, so pointer input reaches it. The stage has the
// context's size in device pixels; the pointer helpers take logical units and step one frame.
class StagedUiTest : public UiTest {
 protected:
  StagedUiTest() { stageAt(1024, 600, 1); }

  // A fresh stage of width × height units at the scale; the UI layer is scaled to match.
  void stageAt(double width, double height, double scale) {
    context().setStage(width, height, scale);
    stage_ =
        Stage::create({.width = static_cast<int>(width * scale), .height = static_cast<int>(height * scale)});
    uiLayer()->setScale(scale);
    stage_->addChild(uiLayer());
  }

  const std::shared_ptr<Stage>& stage() { return stage_; }
  double scale() { return context().scaleCoef(); }
  void press(double x, double y) { stage_->pointerDown(x * scale(), y * scale()); }
  void moveTo(double x, double y) {
    stage_->pointerMove(x * scale(), y * scale());
    frame();
  }
  void release(double x, double y) { stage_->pointerUp(x * scale(), y * scale()); }
  void frame() { advanceMs(17); }

  // A filled rectangle in a sprite, placed on the UI layer.
  std::shared_ptr<Sprite> tile(double x, double y, double w, double h, std::uint32_t rgb = 0x8A5A2B) {
    auto sprite = Sprite::create();
    sprite->graphics().beginFill(rgb);
    sprite->graphics().drawRect(0, 0, w, h);
    sprite->graphics().endFill();
    sprite->setPosition(x, y);
    uiLayer()->addChild(sprite);
    return sprite;
  }

 private:
  std::shared_ptr<Stage> stage_;
};

}  // namespace qv::test
