#pragma once

#include <cstdint>
#include <memory>

#include "platform/gfx3d/BitmapTexture.h"

namespace qv {

// How a surface is coloured: a texture (premultiplied) or a plain colour, faded by alpha.
// Transparent materials are blended and drawn after the opaque ones, in bias and depth order.
class Material {
 public:
  // Multiplies each channel and adds an offset (0..255) to it, as a tint over colour or texture.
  struct ColourTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;
    bool operator==(const ColourTransform&) const = default;
  };
  struct Config {
    std::uint32_t colour = 0xFFFFFF;  // 0xRRGGBB, used without a texture
    double alpha = 1;
    std::shared_ptr<BitmapTexture> texture;
    bool transparent = false;  // blend even at full alpha (textures with transparent parts)
    bool smooth = true;
    bool repeat = false;
  };

  static std::shared_ptr<Material> create(Config config) {
    return std::shared_ptr<Material>(new Material(std::move(config)));
  }
  static std::shared_ptr<Material> colour(std::uint32_t rgb, double alpha = 1) {
    return create({.colour = rgb, .alpha = alpha});
  }

  std::uint32_t colour() const { return config_.colour; }
  void setColour(std::uint32_t rgb);
  const ColourTransform& colourTransform() const { return transform_; }
  void setColourTransform(const ColourTransform& transform);
  double alpha() const { return config_.alpha; }
  void setAlpha(double alpha);
  const std::shared_ptr<BitmapTexture>& texture() const { return config_.texture; }
  void setTexture(std::shared_ptr<BitmapTexture> texture);
  bool smooth() const { return config_.smooth; }
  bool repeat() const { return config_.repeat; }
  bool transparent() const { return config_.transparent || config_.alpha < 1; }
  void setTransparent(bool transparent);

  // Lets the texture go (it is freed when no other material holds it).
  void dispose();
  bool disposed() const { return disposed_; }

 private:
  explicit Material(Config config) : config_(std::move(config)) {}
  Config config_;
  ColourTransform transform_;
  bool disposed_ = false;
};

}  // namespace qv
