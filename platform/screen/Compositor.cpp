/*
 * Composes 3D views and 2D image layers into one render target that keeps its content between
 * frames. Setters mark the whole frame as changed, while images report their own dirty rectangles.
 * compose first uploads those rectangles and turns them into a damaged screen area, then clears
 * that area, lets the views render in the order they were added, and blends the layers on top. All
 * drawing needs the current GL context that create was given.
 */
#include "platform/screen/Compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/screen/PngWriter.h"

namespace qv {

namespace {

// Maps a corner of the unit square to target pixels and then to clip space, flipping y because
// pixel rows run downwards. On an 800 by 600 target, a placement of (100, 50, 200, 100) puts
// corner (1, 1) at pixel (300, 150), which is (-0.25, 0.5) in clip space.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec4 placement;   // x, y, width, height in target pixels
uniform vec2 targetSize;
out vec2 imageUv;
void main() {
  imageUv = corner;
  vec2 pixel = placement.xy + corner * placement.zw;
  gl_Position = vec4(pixel.x / targetSize.x * 2.0 - 1.0, 1.0 - pixel.y / targetSize.y * 2.0, 0.0, 1.0);
}
)";

// The texture holds cairo's bytes: B, G, R, A on a little-endian machine, A, R, G, B on a big one.
constexpr const char* kFragmentShaderLittleEndian = R"(
in vec2 imageUv;
uniform sampler2D image;
uniform float alpha;
out vec4 colour;
void main() {
  colour = texture(image, imageUv).bgra * alpha;
}
)";
// All four channels are scaled by alpha, here as in the little-endian shader, because the colours
// are premultiplied.
constexpr const char* kFragmentShaderBigEndian = R"(
in vec2 imageUv;
uniform sampler2D image;
uniform float alpha;
out vec4 colour;
void main() {
  colour = texture(image, imageUv).gbar * alpha;
}
)";

// Ordered for a triangle strip: top left, bottom left, top right, bottom right. Another order
// could leave part of the square uncovered.
constexpr float kUnitSquare[] = {0, 0, 0, 1, 1, 0, 1, 1};

float channel(std::uint32_t argb, int shift) {
  return static_cast<float>((argb >> shift) & 0xFF) / 255.0f;
}

// The tolerance absorbs rounding from computed positions, so 12.0000000001 still counts as whole.
bool isWholePixel(double value) {
  return std::abs(value - std::round(value)) < 1e-9;
}

}  // namespace

std::unique_ptr<Compositor> Compositor::create(const Config& config, std::string* error) {
  std::unique_ptr<Compositor> compositor(new Compositor());
  compositor->clearColour_ = config.clearColour;
  compositor->target_ = RenderTarget::create(config.width, config.height, error);
  // width and height read the target, so a compositor is never handed out without one.
  if (!compositor->target_) return nullptr;
  bool little = std::endian::native == std::endian::little;
  compositor->program_ = ShaderProgram::build(
      kVertexShader, little ? kFragmentShaderLittleEndian : kFragmentShaderBigEndian, error);
  if (!compositor->program_) return nullptr;
  compositor->quad_ = GlVertexArrayHandle::create();
  compositor->quadVertices_ = GlBufferHandle::create();
  glBindVertexArray(compositor->quad_.id());
  glBindBuffer(GL_ARRAY_BUFFER, compositor->quadVertices_.id());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kUnitSquare), kUnitSquare, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array records this buffer and layout, so drawing later needs only the array bound.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return compositor;
}

void Compositor::addView(std::shared_ptr<View3D> view) {
  // A null view or one already added is ignored, so no view is rendered twice in a frame.
  if (!view || std::find(views_.begin(), views_.end(), view) != views_.end()) return;
  views_.push_back(std::move(view));
  changed_ = true;
}

void Compositor::removeView(const std::shared_ptr<View3D>& view) {
  auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end()) return;
  views_.erase(it);
  changed_ = true;
}

void Compositor::setImageLayer(ImageLayerSlot slot, std::shared_ptr<LayerImage> image) {
  ImageLayer& target = layer(slot);
  if (target.image == image) return;
  target.image = std::move(image);
  // The texture was filled from the previous image, so it must not be carried over to the new one.
  target.texture.forget();
  changed_ = true;
}

void Compositor::setPlacement(ImageLayerSlot slot, LayerPlacement placement) {
  ImageLayer& target = layer(slot);
  if (target.placement == placement) return;
  target.placement = placement;
  // A full redraw covers both the old place, which must be cleared, and the new one.
  changed_ = true;
}

void Compositor::setClearColour(std::uint32_t argb) {
  if (clearColour_ == argb) return;
  clearColour_ = argb;
  changed_ = true;
}

// Only asks and consumes nothing. compose may still return false after a true answer, when the
// changed pixels all land off the screen.
bool Compositor::needsCompose() const {
  if (changed_) return true;
  for (const auto& view : views_)
    if (view->needsRender()) return true;
  for (const auto& layer : layers_)
    if (layer.image && layer.image->hasDirtyRects()) return true;
  return false;
}

PixelRect Compositor::uploadLayers() {
  PixelRect damage;
  for (auto& layer : layers_) {
    PixelRect changed;
    // The upload happens here whatever the placement, so a layer that is faded out keeps its
    // texture current.
    if (!layer.image || !layer.texture.update(*layer.image, &changed)) continue;
    // Where the changed pixels land, grown by a pixel for the smoothing of a scaled layer.
    const LayerPlacement& place = layer.placement;
    // Rounded outwards. With x at 10.5, a scale of 0.5 and changed columns 20 to 30, the edges
    // 20.5 and 25.5 give left 19 and right 27.
    int left = static_cast<int>(std::floor(place.x + changed.x * place.scale)) - 1;
    int top = static_cast<int>(std::floor(place.y + changed.y * place.scale)) - 1;
    int right = static_cast<int>(std::ceil(place.x + changed.right() * place.scale)) + 1;
    int bottom = static_cast<int>(std::ceil(place.y + changed.bottom() * place.scale)) + 1;
    damage = damage.united({left, top, right - left, bottom - top});
  }
  return damage.intersection({0, 0, width(), height()});
}

bool Compositor::compose(bool force) {
  if (!force && !needsCompose()) return false;
  // A 3D view that changed is drawn whole; one that did not shows its last frame again under the
  // 2D changes only.
  bool whole = force || changed_ || std::any_of(views_.begin(), views_.end(), [](const auto& view) {
                 return view->needsRender();
               });
  // Cleared only after whole has read it.
  changed_ = false;
  // Runs for a full frame too: its area is then replaced, but the textures still need the new
  // pixels.
  PixelRect damage = uploadLayers();
  if (whole) damage = {0, 0, width(), height()};
  if (damage.empty()) return false;
  // Depth is asked for when at least one view does not draw its own; with no views it is off.
  target_->setDepth(
      std::any_of(views_.begin(), views_.end(), [](const auto& view) { return !view->drawsOwnDepth(); }));
  target_->bind();
  // The target keeps the last frame: only the damaged area is cleared and drawn again. Rows run
  // top down on the screen and bottom up in GL.
  bool partial = damage.area() < static_cast<long long>(width()) * height();
  if (partial) {
    glEnable(GL_SCISSOR_TEST);
    // GL measures y from the bottom: at height 600, damage from row 50 to 70 starts at 530.
    glScissor(damage.x, height() - damage.bottom(), damage.width, damage.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // glClear obeys the depth mask, so a view that left it off would keep old depth values in place.
  glDepthMask(GL_TRUE);
  glClearColor(channel(clearColour_, 16), channel(clearColour_, 8), channel(clearColour_, 0),
               channel(clearColour_, 24));
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (const auto& view : views_) {
    view->render(width(), height());
    target_->bind();  // a view may have bound a framebuffer of its own
  }
  // The layers lie flat above everything, so depth left by the views must not reject them.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Colours are already multiplied by their alpha, so the source factor is one; using the source
  // alpha would darken soft edges twice.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Array order is the stacking order: World, Ui, Cover.
  for (auto& layer : layers_) drawImageLayer(layer);
  glBindVertexArray(0);
  // Left on, the scissor would also cut whatever is drawn or cleared next in this context.
  glDisable(GL_SCISSOR_TEST);
  ++composedFrames_;
  composedPixels_ += static_cast<std::uint64_t>(damage.area());
  return true;
}

void Compositor::drawImageLayer(ImageLayer& layer) {
  if (!layer.image) return;
  const LayerPlacement& place = layer.placement;
  // A texture of zero width has nothing to show yet; a layer faded or scaled to nothing is skipped
  // as well.
  if (layer.texture.width() == 0 || place.alpha <= 0 || place.scale <= 0) return;
  program_->use();
  glUniform4f(program_->uniform("placement"), static_cast<float>(place.x), static_cast<float>(place.y),
              static_cast<float>(layer.texture.width() * place.scale),
              static_cast<float>(layer.texture.height() * place.scale));
  glUniform2f(program_->uniform("targetSize"), static_cast<float>(width()), static_cast<float>(height()));
  glUniform1f(program_->uniform("alpha"), static_cast<float>(std::min(place.alpha, 1.0)));
  glUniform1i(program_->uniform("image"), 0);
  layer.texture.bind(0);
  // Pixel for pixel when unscaled on whole pixels; smoothed otherwise.
  GLint filter = place.scale == 1 && isWholePixel(place.x) && isWholePixel(place.y) ? GL_NEAREST : GL_LINEAR;
  // Set at each draw because the filter stays with the texture while the placement may change. It
  // applies to the texture bound just above.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindVertexArray(quad_.id());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool Compositor::writePng(const std::filesystem::path& path) const {
  return PngWriter::write(path, readPixels(), width(), height());
}

Compositor::Stats Compositor::stats() const {
  Stats stats{.composedFrames = composedFrames_, .composedPixels = composedPixels_};
  // Each texture counts its own uploads, so the sum is made on request.
  for (const auto& layer : layers_) stats.uploadedPixels += layer.texture.uploadedPixels();
  return stats;
}

}  // namespace qv
