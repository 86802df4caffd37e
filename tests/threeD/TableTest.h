#pragma once

#include <memory>

#include "core/app/AppManager.h"
#include "platform/gfx3d/Mesh.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "threeD/objects/BaseObject.h"
#include "threeD/render/RenderLayer.h"
#include "ui/interaction/StagedUiTest.h"

namespace qv::test {

// A render layer on a 1024 x 600 stage at scale 1 (its view under the UI layer, so the pointer
// reaches it), on the virtual clock. Nothing is drawn: no screen hosts the view.
class TableTest : public StagedUiTest {
 protected:
  TableTest() {
    AppManager::resetForTesting();
    RenderLayer::resetForTesting();
    AppManager::settings().allow3DEffects = true;
  }
  void TearDown() override {
    if (layer_) layer_->destroy();
  }

  RenderLayer& layer() {
    if (!layer_) {
      layer_ = RenderLayer::create();
      stage()->addChildAt(layer_->viewObject(), 0);
      layer_->render();
    }
    return *layer_;
  }
  std::shared_ptr<RenderLayer> layerPtr() {
    layer();
    return layer_;
  }
  // A box-shaped object of the given size.
  static std::shared_ptr<BaseObject> box(BaseObject::Config config, float width = 1000, float height = 10,
                                         float depth = 500) {
    return BaseObject::create(config, MultiMaterialCube::create(width, height, depth));
  }
  bool inScene(const AbstractObject& object) {
    return object.abstractObject3d() && object.abstractObject3d()->parent() == layer().view()->root();
  }
  // Where a scene point shows on the stage, in device pixels.
  Point screenPoint(glm::vec3 point) {
    auto at = layer().view()->project(point);
    EXPECT_TRUE(at);
    return at ? Point{at->x + layer().view()->x(), at->y + layer().view()->y()} : Point{};
  }

 private:
  std::shared_ptr<RenderLayer> layer_;
};

}  // namespace qv::test
