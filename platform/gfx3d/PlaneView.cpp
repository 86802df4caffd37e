/*
 * Draws a fixed unit square that model() sizes, turns and places and the camera projects. The
 * constructor makes no GL calls itself; prepare builds the shader and vertex buffer in the first
 * render that has a usable texture. Changes raise changed_, and render lowers it.
 */
#include "platform/gfx3d/PlaneView.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace qv {

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 transform;
out vec2 textureUv;
void main() {
  textureUv = uv;
  gl_Position = transform * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 textureUv;
uniform sampler2D image;
out vec4 colour;
void main() {
  colour = texture(image, textureUv);
}
)";

// A unit square centred on the origin: x, y, z, u, v; v = 0 at the top edge.
constexpr float kUnitPlane[] = {
    -0.5f, 0.5f, 0.0f, 0.0f, 0.0f, -0.5f, -0.5f, 0.0f, 0.0f, 1.0f,
    0.5f,  0.5f, 0.0f, 1.0f, 0.0f, 0.5f,  -0.5f, 0.0f, 1.0f, 1.0f,
};

}  // namespace

PlaneView::PlaneView(Config config) : config_(std::move(config)), camera_(config_.camera) {}

void PlaneView::setRotation(glm::vec3 degrees) {
  config_.rotationDegrees = degrees;
  changed_ = true;
}

void PlaneView::setTexture(std::shared_ptr<Texture> texture) {
  config_.texture = std::move(texture);
  changed_ = true;
}

// The last matrix multiplied acts first: scale, then z, y and x, then the move. With width 4 the
// corner at x = -0.5 lands at -2 before it is turned. SceneNode multiplies its turns in the
// opposite order, so equal degrees can give another pose there.
glm::mat4 PlaneView::model() const {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), config_.position);
  model = glm::rotate(model, glm::radians(config_.rotationDegrees.x), {1, 0, 0});
  model = glm::rotate(model, glm::radians(config_.rotationDegrees.y), {0, 1, 0});
  model = glm::rotate(model, glm::radians(config_.rotationDegrees.z), {0, 0, 1});
  return glm::scale(model, {config_.width, config_.height, 1.0f});
}

bool PlaneView::prepare() {
  if (program_) return true;
  // The message of a failed build also stops later frames from compiling again.
  if (!error_.empty()) return false;
  program_ = ShaderProgram::build(kVertexShader, kFragmentShader, &error_);
  if (!program_) return false;
  vertexArray_ = GlVertexArrayHandle::create();
  vertices_ = GlBufferHandle::create();
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kUnitPlane), kUnitPlane, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  // A vertex is five floats, 20 bytes, and its uv starts at byte 12, after x, y and z.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

// The size feeds only the projection; the viewport must already be set by the caller.
void PlaneView::render(int width, int height) {
  // Lowered before the early return, so a plane without a texture does not keep asking for frames.
  changed_ = false;
  if (!config_.texture || config_.texture->disposed() || !prepare()) return;
  glm::mat4 transform = camera_.viewProjection(width, height) * model();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  // Colour is added unscaled, which fits texels already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->use();
  glUniformMatrix4fv(program_->uniform("transform"), 1, GL_FALSE, glm::value_ptr(transform));
  glUniform1i(program_->uniform("image"), 0);
  config_.texture->bind(0);
  glBindVertexArray(vertexArray_.id());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace qv
