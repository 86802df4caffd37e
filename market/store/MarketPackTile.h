#pragma once

#include <memory>

#include "market/store/MarketTile.h"

namespace qv {

class MovieClip;

// A tile drawn on a pack skin: `pack` (one frame per pack size, and for card packs a `back` clip
// with one frame per quality) takes the presses, `price` shows the price in gold. A size or a
// quality not above 0 keeps the skin's first frame.
class MarketPackTile : public MarketTile {
 public:
  static constexpr const char* kParts[] = {"pack", "price"};

  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  std::string priceShown() const;

 protected:
  MarketPackTile() = default;
  // The skin with the price, the size and (when the skin has a back) the quality.
  void showPack(const char* skinName, int price, int size, int quality);
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> skin_;
};

}  // namespace qv
