#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx3d/ShaderProgram.h"
#include "platform/gfx3d/View3D.h"
#include "platform/screen/LayerImage.h"
#include "platform/screen/LayerTexture.h"
#include "platform/screen/RenderTarget.h"

namespace qv {

// The 2D layers the compositor blends over the 3D views: the world layer's own 2D image right
// above the views, the UI layer above it, and a cover above everything (the launcher's screen,
// faded by its placement's alpha rather than redrawn).
enum class ImageLayerSlot { World = 0, Ui = 1, Cover = 2 };

// Where a layer image lands on the screen, in device pixels: scaled about its top-left corner,
// which goes to (x, y), and faded by alpha.
struct LayerPlacement {
  double scale = 1;
  double x = 0;
  double y = 0;
  double alpha = 1;
  bool operator==(const LayerPlacement&) const = default;
};

// Composes a frame: clears to the world colour, lets each 3D view draw, then blends the world
// and UI layer images over them (premultiplied alpha). A layer image is uploaded only where it
// changed, and a frame in which nothing changed is not drawn at all. Without 3D views, a frame in
// which only parts of the images changed is drawn again only there (a turning spinner redraws
// its own square, not the screen).
class Compositor {
 public:
  struct Config {
    int width = 0;  // the device's pixels
    int height = 0;
    std::uint32_t clearColour = 0xFF000000;  // 0xAARRGGBB under everything
  };
  struct Stats {
    std::uint64_t composedFrames = 0;
    std::uint64_t uploadedPixels = 0;
    std::uint64_t composedPixels = 0;  // the area drawn, over every composed frame
  };

  // Needs a current GL context; nothing, with the reason in *error, when the GL parts cannot be made.
  static std::unique_ptr<Compositor> create(const Config& config, std::string* error = nullptr);

  int width() const { return target_->width(); }
  int height() const { return target_->height(); }
  const RenderTarget& target() const { return *target_; }

  void addView(std::shared_ptr<View3D> view);
  void removeView(const std::shared_ptr<View3D>& view);
  void setImageLayer(ImageLayerSlot slot, std::shared_ptr<LayerImage> image);
  void setPlacement(ImageLayerSlot slot, LayerPlacement placement);
  const LayerPlacement& placement(ImageLayerSlot slot) const { return layer(slot).placement; }
  void setClearColour(std::uint32_t argb);

  bool needsCompose() const;
  // Draws the frame when something changed since the last one, or when forced; true when drawn.
  bool compose(bool force = false);
  // The last composed frame as cairo ARGB32 words, top row first.
  std::vector<std::uint32_t> readPixels() const { return target_->readPixels(); }
  bool writePng(const std::filesystem::path& path) const;
  Stats stats() const;

 private:
  struct ImageLayer {
    std::shared_ptr<LayerImage> image;
    LayerPlacement placement;
    LayerTexture texture;
  };

  Compositor() = default;
  ImageLayer& layer(ImageLayerSlot slot) { return layers_[static_cast<std::size_t>(slot)]; }
  const ImageLayer& layer(ImageLayerSlot slot) const { return layers_[static_cast<std::size_t>(slot)]; }
  // Uploads what changed in the layers; the screen area it covers, empty when nothing did.
  PixelRect uploadLayers();
  void drawImageLayer(ImageLayer& layer);

  std::unique_ptr<RenderTarget> target_;
  std::unique_ptr<ShaderProgram> program_;
  GlVertexArrayHandle quad_;
  GlBufferHandle quadVertices_;
  std::vector<std::shared_ptr<View3D>> views_;
  std::array<ImageLayer, 3> layers_;
  std::uint32_t clearColour_ = 0xFF000000;
  bool changed_ = true;
  std::uint64_t composedFrames_ = 0;
  std::uint64_t composedPixels_ = 0;
};

}  // namespace qv
