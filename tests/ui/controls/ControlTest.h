#pragma once

#include <memory>

#include "platform/display/Stage.h"
#include "ui/UiTestFixture.h"

namespace qv::test {

// The toolkit on a stage of 1024 × 600 device pixels at scale 1, so the controls take focus,
// keys, text and pointer presses as on screen.
class ControlTest : public UiTest {
 protected:
  ControlTest() : stage_(Stage::create({.width = 1024, .height = 600})) { stage_->addChild(uiLayer()); }

  Stage& stage() { return *stage_; }
  // A press and release on the middle of the object's visible area.
  void clickOn(const DisplayObject& object) {
    Point at = middleOf(object);
    stage_->pointerDown(at.x, at.y);
    stage_->pointerUp(at.x, at.y);
  }
  void pressOn(const DisplayObject& object) {
    Point at = middleOf(object);
    stage_->pointerDown(at.x, at.y);
  }
  void typeText(const std::string& text) { stage_->textInput(text); }

 private:
  Point middleOf(const DisplayObject& object) {
    Rect box = object.getBounds(*stage_);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }

  std::shared_ptr<Stage> stage_;
};

}  // namespace qv::test
