/*
 * Turns a node tree into GL calls. render has prepare match the program to the live context,
 * builds the draw list from the camera's position and passes each item to draw. Opaque items come
 * first with blending off; transparent ones follow with blending on and depth writes off. Colours
 * stay multiplied by alpha from the fragment shader to the blend function, so a change to one
 * needs the other to follow.
 */
#include "platform/gfx3d/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/gfx3d/GlContextLife.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"

namespace qv {

namespace {

// A billboard's corners are added to its centre in view space, after the camera's turn, so it
// faces the viewer whatever the node's rotation.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 transform;
uniform mat4 projection;
uniform vec3 viewCentre;
uniform vec2 billboardSize;
uniform bool billboard;
out vec2 textureUv;
void main() {
  textureUv = uv;
  if (billboard)
    gl_Position = projection * vec4(viewCentre + vec3(position.xy * billboardSize, 0.0), 1.0);
  else
    gl_Position = transform * vec4(position, 1.0);
}
)";

// Texels are taken as premultiplied, so the offset is scaled by base.a and no channel may exceed
// it. With alpha 0.5, red 0.4, multiplier 1 and offset 0.4, red becomes 0.4 + 0.2 = 0.6 and is
// clamped to 0.5. The fade then scales all four channels.
constexpr const char* kFragmentShader = R"(
in vec2 textureUv;
uniform sampler2D image;
uniform bool textured;
uniform vec4 colour;
uniform float alpha;
uniform vec3 multiplier;
uniform vec3 offset;
out vec4 result;
void main() {
  vec4 base = textured ? texture(image, textureUv) : colour;
  base.rgb = clamp(base.rgb * multiplier + offset * base.a, 0.0, base.a);
  result = base * alpha;
}
)";

// Takes one byte of a packed colour into 0 to 1: 0xFF8000 with shift 8 gives 128 / 255, about 0.5.
float channel(std::uint32_t rgb, int shift) {
  return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
}

}  // namespace

SceneRenderer::Outcome SceneRenderer::prepare() {
  std::uint64_t live = GlContextLife::current();
  contextBegan_ = false;
  if (live == 0) {
    error_ = "no GL context";
    return Outcome::NoContext;
  }
  if (program_ && generation_ == live) return Outcome::Drawn;
  // A failed build is not tried again in the same context; a new context gets a new attempt.
  if (failedGeneration_ == live) return Outcome::ShaderFailed;
  // Must be read before generation_ is overwritten: a non-zero value means an earlier context
  // already had a program.
  const bool lost = generation_ != 0;
  program_ = ShaderProgram::build(shaders_.vertex.empty() ? kVertexShader : shaders_.vertex,
                                  shaders_.fragment.empty() ? kFragmentShader : shaders_.fragment, &error_);
  if (!program_) {
    failedGeneration_ = live;
    return Outcome::ShaderFailed;
  }
  generation_ = live;
  contextBegan_ = true;
  const ShaderProgram& p = *program_;
  // Locations belong to one linked program, so they are read again after each build.
  uniforms_ = {.transform = p.uniform("transform"),
               .projection = p.uniform("projection"),
               .viewCentre = p.uniform("viewCentre"),
               .billboardSize = p.uniform("billboardSize"),
               .billboard = p.uniform("billboard"),
               .image = p.uniform("image"),
               .textured = p.uniform("textured"),
               .colour = p.uniform("colour"),
               .alpha = p.uniform("alpha"),
               .multiplier = p.uniform("multiplier"),
               .offset = p.uniform("offset")};
  if (!billboardQuad_) billboardQuad_ = Geometry::uprightPlane(1, 1);
  if (lost) {
    error_ = "the GL context was lost; the scene was sent to the new one";
    return Outcome::ContextLost;
  }
  error_.clear();
  return Outcome::Drawn;
}

SceneRenderer::Outcome SceneRenderer::render(const SceneNode& root, const FrustumCamera& camera, int x, int y,
                                             int width, int height) {
  // Cleared before the early return, so a frame that could not be drawn reports zero calls and
  // uploads.
  lastFrame_ = {};
  Outcome outcome = prepare();
  if (outcome == Outcome::NoContext || outcome == Outcome::ShaderFailed) return outcome;
  if (billboardQuad_->prepare()) ++lastFrame_.uploads;
  glViewport(x, y, width, height);
  drawList_.build(root, camera.config().position);
  const glm::mat4 view = camera.view();
  // A height of 0 falls back to an aspect of 1 instead of dividing by zero.
  const glm::mat4 projection = camera.projection(height > 0 ? float(width) / float(height) : 1.0f);
  program_->use();
  glUniform1i(uniforms_.image, 0);
  // The state is set in full here, since earlier drawing in this context may have left it
  // otherwise.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  const auto& items = drawList_.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].closed) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    // Reached once at most, where the opaque items end: with 3 opaque items of 5 it switches at i
    // = 3, and with none at i = 0.
    if (i == drawList_.opaqueCount()) {
      // Transparent surfaces are tested against the opaque ones but hide nothing themselves.
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    draw(items[i], view, projection);
  }
  // Depth writes must come back on, because glClear skips the depth buffer while the mask is off.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  return outcome;
}

void SceneRenderer::draw(const DrawItem& item, const glm::mat4& view, const glm::mat4& projection) {
  const Material& material = *item.material;
  // An item without a geometry is a billboard and borrows the shared unit quad.
  Geometry& geometry = item.geometry ? *item.geometry : *billboardQuad_;
  if (geometry.prepare()) ++lastFrame_.uploads;
  const auto& texture = material.texture();
  bool textured = false;
  if (texture && !texture->disposed()) {
    if (texture->prepare()) ++lastFrame_.uploads;
    textured = texture->bind(0);
    if (textured) {
      GLint filter = material.smooth() ? GL_LINEAR : GL_NEAREST;
      // Mipmaps serve only shrinking, and asking for them on a texture without levels would make
      // it incomplete in GL.
      GLint minFilter = material.smooth() && texture->mipmapped() ? GL_LINEAR_MIPMAP_LINEAR : filter;
      GLint wrap = material.repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      // These settings live in the texture object, not the material, so they are set again for
      // each draw: two materials may share a texture and differ in smoothing or repeat.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
  }
  if (texture && !textured) return;  // a texture that cannot be shown draws nothing rather than a blank
  const bool billboard = item.geometry == nullptr;
  glUniform1i(uniforms_.billboard, billboard ? 1 : 0);
  if (billboard) {
    // Only the item's origin is carried into view space; the size comes from billboardSize, not
    // from the node's scale.
    glm::vec3 centre(view * item.transform * glm::vec4(0, 0, 0, 1));
    glUniformMatrix4fv(uniforms_.projection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform3f(uniforms_.viewCentre, centre.x, centre.y, centre.z);
    glUniform2f(uniforms_.billboardSize, item.billboardSize.x, item.billboardSize.y);
  } else {
    glm::mat4 transform = projection * view * item.transform;
    glUniformMatrix4fv(uniforms_.transform, 1, GL_FALSE, glm::value_ptr(transform));
  }
  glUniform1i(uniforms_.textured, textured ? 1 : 0);
  std::uint32_t rgb = material.colour();
  // The base colour is opaque; fading is left to the alpha uniform.
  glUniform4f(uniforms_.colour, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), 1.0f);
  glUniform1f(uniforms_.alpha, static_cast<float>(std::clamp(material.alpha(), 0.0, 1.0)));
  const Material::ColourTransform& tint = material.colourTransform();
  glUniform3f(uniforms_.multiplier, float(tint.redMultiplier), float(tint.greenMultiplier),
              float(tint.blueMultiplier));
  // Divided by 255 to match the shader's channels, which run from 0 to 1.
  glUniform3f(uniforms_.offset, float(tint.redOffset / 255), float(tint.greenOffset / 255),
              float(tint.blueOffset / 255));
  geometry.bindVertexArray();
  const Geometry::SubMesh sub = billboard ? geometry.subMeshes().front() : item.subMesh;
  // The last argument is a byte offset into the index buffer: a firstIndex of 6 gives 24, at 4
  // bytes an index.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<std::uintptr_t>(sub.firstIndex) * sizeof(std::uint32_t)));
  ++lastFrame_.drawCalls;
}

}  // namespace qv
