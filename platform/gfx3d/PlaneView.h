#pragma once

#include <memory>
#include <string>

#include "platform/gfx3d/FrustumCamera.h"
#include "platform/gfx3d/GlResource.h"
#include "platform/gfx3d/ShaderProgram.h"
#include "platform/gfx3d/Texture.h"
#include "platform/gfx3d/View3D.h"

namespace qv {

// One textured plane seen through a perspective camera: the smallest 3D view, proving the path
// from a bitmap through a texture to the screen. The plane lies in its own XY plane, facing +Z,
// with the texture's top row at its top edge.
class PlaneView : public View3D {
 public:
  struct Config {
    std::shared_ptr<Texture> texture;
    FrustumCamera::Config camera;
    float width = 2;
    float height = 2;
    glm::vec3 position{0, 0, 0};
    glm::vec3 rotationDegrees{0, 0, 0};  // about X, then Y, then Z
  };

  explicit PlaneView(Config config);

  FrustumCamera& camera() {
    changed_ = true;
    return camera_;
  }
  void setRotation(glm::vec3 degrees);
  void setTexture(std::shared_ptr<Texture> texture);
  glm::mat4 model() const;

  void render(int width, int height) override;
  bool needsRender() const override { return changed_; }
  // Empty once the first render has built the shader; otherwise why it failed.
  const std::string& error() const { return error_; }

 private:
  bool prepare();

  Config config_;
  FrustumCamera camera_;
  std::unique_ptr<ShaderProgram> program_;
  GlVertexArrayHandle vertexArray_;
  GlBufferHandle vertices_;
  std::string error_;
  bool changed_ = true;
};

}  // namespace qv
