#pragma once

#include <memory>

#include "market/store/MarketTile.h"

namespace qv {

class Bitmap;
class DisplayObject;
class SimpleButton;
class TextField;

// The outfit grid's invitation when no set is on sale: a square picture of a new character under
// the crude mask, a caption and a button to the hero's appearance editor; the whole tile, button
// included, takes the press.
class CustomizeHeroMarketButton : public MarketTile {
 public:
  static constexpr const char* NEW_CHARACTER = "/data/character/new_character.jpg";
  static constexpr double kMaxSide = 304;
  static constexpr double kMargin = 10;

  static std::shared_ptr<CustomizeHeroMarketButton> create(const Config& config);

  double side() const { return side_; }
  const std::shared_ptr<TextField>& label() const { return label_; }
  const std::shared_ptr<SimpleButton>& button() const { return button_; }
  const std::shared_ptr<Bitmap>& picture() const { return picture_; }

  void doSize() override;

 protected:
  CustomizeHeroMarketButton() = default;
  void init() override;
  void teardown() override;

 private:
  void showPicture(std::shared_ptr<Bitmap> picture);
  void place();

  double side_ = kMaxSide;
  std::shared_ptr<DisplayObject> mask_;
  std::shared_ptr<DisplayObject> frame_;
  std::shared_ptr<TextField> label_;
  std::shared_ptr<SimpleButton> button_;
  std::shared_ptr<Bitmap> picture_;
};

}  // namespace qv
