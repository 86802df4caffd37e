/*
 * Rounds a requested size and turn to steps, and returns the alpha mask drawn for that pair,
 * drawing it on first use. The constructor tests the picture once for half-turn symmetry, which
 * halves the turn steps that find tells apart. Masks stay until a new one would exceed the byte
 * budget; then the whole map is emptied. A returned sprite is therefore good only until a later
 * find.
 */
#include "platform/particles/ParticleSpriteCache.h"

#include <cairo.h>

#include <cmath>

#include "platform/render/ContextSource.h"

namespace qv {

namespace {

// Whether the picture's alpha is the same turned half way round (dots, ellipses).
bool halfTurnSymmetric(cairo_surface_t* surface) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Answering false for a picture that can't be read only costs extra masks; a wrong true would
  // show some turns half way round.
  if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
  auto alphaAt = [&](int x, int y) {
    return int(reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride)[x] >> 24);
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (std::abs(alphaAt(x, y) - alphaAt(width - 1 - x, height - 1 - y)) > 2) return false;
  return true;
}

}  // namespace

void ParticleSpriteCache::MaskDeleter::operator()(cairo_surface_t* surface) const {
  cairo_surface_destroy(surface);
}

ParticleSpriteCache::ParticleSpriteCache(BitmapDataPtr image) : image_(std::move(image)) {
  if (image_ && image_->surface() && halfTurnSymmetric(image_->surface())) turns_ = kTurnSteps / 2;
}

const ParticleSpriteCache::Sprite* ParticleSpriteCache::find(double scale, double rotation) {
  if (!image_ || !image_->surface() || !(scale > 0) || !std::isfinite(scale) || !std::isfinite(rotation))
    return nullptr;
  // Sizes step by a ratio, not a fixed amount: scale 1.5 gives log2 0.585, times 12 is 7.02, so
  // step 7, drawn at about 1.498.
  const int sizeStep = static_cast<int>(std::lround(std::log2(scale) * kSizeStepsPerOctave));
  const double turn = rotation / (2 * M_PI) * kTurnSteps;
  // Subtracting the floor brings negative and repeated turns into one circle. A rotation of -0.1
  // is -1.02 steps, which becomes 62.98 and then 63; with symmetry, modulo 32 makes it 31. The
  // modulo also folds a value rounded up to 64 back to 0.
  int turnStep = static_cast<int>(std::lround(turn - std::floor(turn / kTurnSteps) * kTurnSteps)) % turns_;
  // turnStep stays below kTurnSteps, so different pairs can't share a key, even with negative size
  // steps.
  const std::int64_t key = std::int64_t(sizeStep) * kTurnSteps + turnStep;
  if (auto it = sprites_.find(key); it != sprites_.end()) return &it->second.sprite;
  const double width = image_->width() * std::exp2(double(sizeStep) / kSizeStepsPerOctave);
  const double height = image_->height() * std::exp2(double(sizeStep) / kSizeStepsPerOctave);
  // A square turned by an eighth has a box of twice its area, hence the factor 2. At one byte a
  // pixel, a square picture passes up to 509 pixels a side.
  if ((width + 3) * (height + 3) * 2 > double(kLargestBytes)) return nullptr;
  Entry entry = draw(sizeStep, turnStep);
  if (!entry.mask) return nullptr;
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(entry.mask.get())) *
                            cairo_image_surface_get_height(entry.mask.get());
  // The new mask is already drawn and held by entry, so it survives the clearing.
  if (bytes_ + bytes > kBudgetBytes) {
    sprites_.clear();
    bytes_ = 0;
  }
  bytes_ += bytes;
  // Map elements keep their address when others are added, so the pointer holds until the map is
  // cleared.
  return &sprites_.emplace(key, std::move(entry)).first->second.sprite;
}

ParticleSpriteCache::Entry ParticleSpriteCache::draw(int sizeStep, int turnStep) const {
  const double scale = std::exp2(double(sizeStep) / kSizeStepsPerOctave);
  const double angle = 2 * M_PI * turnStep / kTurnSteps;
  const double width = image_->width(), height = image_->height();
  const double cosine = std::abs(std::cos(angle)), sine = std::abs(std::sin(angle));
  // The turned picture's box, with a pixel around it for the filter's fringe.
  auto side = [](double extent) { return static_cast<int>(std::ceil(extent - 1e-9)) + 2; };
  const int maskWidth = side(scale * (cosine * width + sine * height));
  const int maskHeight = side(scale * (sine * width + cosine * height));
  Entry entry;
  entry.mask.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, maskWidth, maskHeight));
  // An empty entry makes find return null without storing anything, so a later call tries again.
  if (cairo_surface_status(entry.mask.get()) != CAIRO_STATUS_SUCCESS) return {};
  entry.sprite = {entry.mask.get(), maskWidth / 2.0, maskHeight / 2.0};
  cairo_t* cr = cairo_create(entry.mask.get());
  cairo_translate(cr, entry.sprite.centreX, entry.sprite.centreY);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  // The offset puts the picture's centre on the origin, which the translation above placed at the
  // mask's centre.
  cairo_set_source_surface(cr, image_->surface(), -width / 2, -height / 2);
  // Bilinear is plenty for soft dots, as it was when every particle was painted filtered.
  ContextSource::setFilter(cr, CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(entry.mask.get());
  return entry;
}

}  // namespace qv
