#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/VirtualLoopTest.h"
#include "support/render/RenderToPng.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/panel/Panel.h"
#include "ui/skin/UiSkins.h"

namespace qv::test {

// A stage at scale 1 on the virtual clock with the project's skins, and pointer helpers that let
// one display frame pass after each step.
class ScrollFixture : public VirtualLoopTest {
 protected:
  ScrollFixture() : context_(UiContext::resetForTesting()) {
    static bool installed = UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
    EXPECT_TRUE(installed);
    stage = Stage::create({.width = 1024, .height = 600});
    layer = Sprite::create();
    stage->addChild(layer);
    context_.setUiLayer(layer);
  }

  // A panel drawing a filled block of its size.
  static std::shared_ptr<Panel> block(double width, double height, std::uint32_t color = 0x886644) {
    auto panel = Panel::create({.width = width, .height = height});
    auto sprite = std::static_pointer_cast<Sprite>(panel->graphic());
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    return panel;
  }

  // A 640 × 360 scene inside the dark window frame, for the golden pictures.
  static std::shared_ptr<Sprite> framedScene() {
    auto root = Sprite::create();
    auto frame = UiSkins::instantiate("DarkWindowFrame");
    EXPECT_TRUE(frame);
    if (!frame) return root;
    frame->setWidth(620);
    frame->setHeight(340);
    frame->setPosition(10, 10);
    root->addChild(frame);
    return root;
  }
  // Writes build/screens/ui/<name>.png and compares it with tests/<goldenDir>/<name>.png.
  static ::testing::AssertionResult matchesScene(const DisplayObject& root, const std::string& goldenDir,
                                                 const std::string& name) {
    test::RenderOptions options{.width = 640, .height = 360, .background = 0xFF0D0A08};
    test::renderToScreens(root, "ui/" + name + ".png", options);
    auto bitmap = test::renderToBitmap(root, options);
    if (!bitmap) return ::testing::AssertionFailure() << "nothing rendered";
    return test::matchesGolden(*bitmap, goldenDir, name);
  }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) loop().advance(std::chrono::milliseconds(17));
  }
  void press(double x, double y) {
    stage->pointerMove(x, y);
    stage->pointerDown(x, y);
    frame();
  }
  void moveTo(double x, double y) {
    stage->pointerMove(x, y);
    frame();
  }
  void releaseAt(double x, double y) {
    stage->pointerUp(x, y);
    frame();
  }

  StandaloneUiContext& context_;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> layer;
};

}  // namespace qv::test
