#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/display/BitmapData.h"

namespace qv {

// The particle picture pre-drawn as alpha masks at the sizes and turns particles are drawn at,
// rounded to steps too small to see (a twelfth of an octave, 1/64 of a turn), so each particle is
// one small blit of a solid colour through a mask at a whole pixel instead of a filtered,
// transformed paint. A picture that looks the same turned half way round needs half the turns.
// Past its byte budget the cache starts again empty; a picture drawn so large that its mask alone
// would take a good part of the budget is not kept (find gives null: paint it another way).
class ParticleSpriteCache {
 public:
  static constexpr int kSizeStepsPerOctave = 12;
  static constexpr int kTurnSteps = 64;
  static constexpr std::size_t kBudgetBytes = std::size_t{4} << 20;
  static constexpr std::size_t kLargestBytes = kBudgetBytes / 8;

  struct Sprite {
    cairo_surface_t* mask = nullptr;  // A8, owned by the cache
    double centreX = 0;               // where the picture's centre lies in the mask
    double centreY = 0;
  };

  explicit ParticleSpriteCache(BitmapDataPtr image);

  // The picture scaled by scale (device pixels per picture pixel) and turned by rotation
  // (radians), at the nearest step; null when there is nothing to draw or it is too large to keep.
  const Sprite* find(double scale, double rotation);
  std::size_t size() const { return sprites_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct MaskDeleter {
    void operator()(cairo_surface_t* surface) const;
  };
  struct Entry {
    std::unique_ptr<cairo_surface_t, MaskDeleter> mask;
    Sprite sprite;
  };

  Entry draw(int sizeStep, int turnStep) const;

  BitmapDataPtr image_;
  int turns_ = kTurnSteps;  // steps in a whole turn that differ
  std::unordered_map<std::int64_t, Entry> sprites_;
  std::size_t bytes_ = 0;
};

}  // namespace qv
