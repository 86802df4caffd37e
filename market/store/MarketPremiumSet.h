#pragma once

#include <memory>

#include "game/reference/CustomizationPremiumSet.h"
#include "market/store/MarketTile.h"

namespace qv {

class Bitmap;
class MovieClip;

// An outfit set on sale: its picture (already held: the outfit store preloads every row's) with
// the price in credits below it. A picture larger than the grid is scaled down to fit; the tile
// takes the picture's size and the price's.
class MarketPremiumSet : public MarketTile {
 public:
  struct Config : MarketTile::Config {
    Json premiumSet;
  };

  static constexpr const char* kPriceSkin = "MarketPrice";
  static constexpr int kCreditsFrame = 2;
  static constexpr double kPriceGap = 2;

  static std::shared_ptr<MarketPremiumSet> create(const Config& config);

  std::shared_ptr<CustomizationPremiumSet> premiumSet;
  const std::shared_ptr<Bitmap>& picture() const { return picture_; }
  const std::shared_ptr<MovieClip>& price() const { return price_; }
  std::string priceShown() const;

  void doSize() override;

 protected:
  MarketPremiumSet() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void place(double roomWidth, double roomHeight);

  std::shared_ptr<Bitmap> picture_;
  std::shared_ptr<MovieClip> price_;
  double naturalWidth_ = 0;
  double naturalHeight_ = 0;
};

}  // namespace qv
