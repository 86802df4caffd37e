#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "support/VirtualLoopTest.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/Overlay.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowStack.h"

namespace qv::test {

// A fresh toolkit on a virtual clock: a 1024 × 600 stage at scale 1, a UI layer, empty z
// tracking, window indices, modal stack and overlay list, and the project's skins.
class UiTest : public VirtualLoopTest {
 protected:
  UiTest() : context_(UiContext::resetForTesting()) {
    TweenEngine::resetForTesting();
    ZOrder::resetForTesting();
    WindowManager::resetForTesting();
    WindowStack::setCurrent(std::make_shared<WindowStack>());
    Overlay::resetForTesting();
    uiLayer_ = Sprite::create();
    context_.setUiLayer(uiLayer_);
    installSkins();
  }

  static void installSkins() {
    static bool installed = UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
    EXPECT_TRUE(installed);
  }

  StandaloneUiContext& context() { return context_; }
  const std::shared_ptr<Sprite>& uiLayer() { return uiLayer_; }
  // Milliseconds of virtual time.
  void advanceMs(int ms) { loop().advance(std::chrono::milliseconds(ms)); }

 private:
  StandaloneUiContext& context_;
  std::shared_ptr<Sprite> uiLayer_;
};

// Records named moments in order.
struct Trace {
  std::vector<std::string> events;
  Callback mark(std::string what) {
    return Callback([this, what = std::move(what)] { events.push_back(what); });
  }
};

}  // namespace qv::test
