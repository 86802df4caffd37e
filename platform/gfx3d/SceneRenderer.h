#pragma once

#include <memory>
#include <string>

#include "platform/gfx3d/DrawList.h"
#include "platform/gfx3d/FrustumCamera.h"
#include "platform/gfx3d/Geometry.h"
#include "platform/gfx3d/ShaderProgram.h"

namespace qv {

class SceneNode;

// Draws a scene through a camera into the bound framebuffer with one shader for every surface:
// textured or coloured, faded by alpha, meshes and billboards. GL objects are made in the
// context that draws and made again after that context was lost.
class SceneRenderer {
 public:
  struct Shaders {
    std::string vertex;  // empty: the built-in ones
    std::string fragment;
  };
  struct FrameStats {
    int drawCalls = 0;
    int uploads = 0;  // geometries and textures sent to GL in this frame
  };
  enum class Outcome { Drawn, NoContext, ContextLost, ShaderFailed };

  explicit SceneRenderer(Shaders shaders = {}) : shaders_(std::move(shaders)) {}

  // Draws the scene into the viewport (bottom-left origin, GL's convention). On ContextLost the
  // GL objects were made again and the frame was still drawn.
  Outcome render(const SceneNode& root, const FrustumCamera& camera, int x, int y, int width, int height);
  const std::string& error() const { return error_; }
  const FrameStats& lastFrame() const { return lastFrame_; }
  // True when a new context was first drawn into by the last render.
  bool contextBegan() const { return contextBegan_; }

 private:
  Outcome prepare();
  void draw(const DrawItem& item, const glm::mat4& view, const glm::mat4& projection);

  // Uniform locations, read once per program.
  struct Uniforms {
    GLint transform = -1, projection = -1, viewCentre = -1, billboardSize = -1, billboard = -1;
    GLint image = -1, textured = -1, colour = -1, alpha = -1, multiplier = -1, offset = -1;
  };

  Shaders shaders_;
  std::unique_ptr<ShaderProgram> program_;
  Uniforms uniforms_;
  std::uint64_t generation_ = 0;        // the context the program was made in
  std::uint64_t failedGeneration_ = 0;  // the context whose shader build failed
  std::shared_ptr<Geometry> billboardQuad_;
  DrawList drawList_;
  FrameStats lastFrame_;
  std::string error_;
  bool contextBegan_ = false;
};

}  // namespace qv
