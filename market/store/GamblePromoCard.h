#pragma once

#include <memory>

#include "market/store/MarketTile.h"

namespace qv {

class Bitmap;
class TextField;

// The gamble's invitation at the end of the pack and card grids: the ordinary card back with a
// caption at its foot, as wide as a card of the configured height.
class GamblePromoCard : public MarketTile {
 public:
  static constexpr double kInset = 5;
  static constexpr double kLabelMargin = 10;

  static std::shared_ptr<GamblePromoCard> create(const Config& config);

  const std::shared_ptr<TextField>& label() const { return label_; }
  const std::shared_ptr<Bitmap>& cardBack() const { return cardBack_; }

 protected:
  GamblePromoCard() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void showCardBack(std::shared_ptr<Bitmap> picture);

  double tileHeight_ = 0;
  std::shared_ptr<TextField> label_;
  std::shared_ptr<Bitmap> cardBack_;
};

}  // namespace qv
