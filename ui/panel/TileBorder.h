#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace qv {

class Shape;

// An ornamental edge strip of a border panel, 12 units thick: tiles of one skin picture laid end
// to end under a mask as long as the strip. Tiles are only ever added; a shorter length leaves the
// surplus to the mask. TileVBorder runs down, TileHBorder across (its tiles turned a quarter turn
// clockwise).
class TileBorder : public Sprite {
 public:
  static constexpr double kThickness = 12;

  ~TileBorder() override;
  // The length last set.
  double length() const { return length_; }
  void setLength(double length);
  // Where the tiles laid so far end.
  double tileEnd() const { return tileEnd_; }
  int tileCount() const;

 protected:
  TileBorder(std::string tileSkin, bool horizontal);
  void init();

 private:
  std::string tileSkin_;
  bool horizontal_;
  std::shared_ptr<Sprite> tiles_;
  std::shared_ptr<Shape> mask_;
  double length_ = 0;
  double tileEnd_ = 0;
};

class TileVBorder : public TileBorder {
 public:
  static constexpr const char* kTileSkin = "BorderTileV";
  static std::shared_ptr<TileVBorder> create();
  double height() const override { return length(); }
  void setHeight(double height) override { setLength(height); }

 protected:
  TileVBorder() : TileBorder(kTileSkin, false) {}
};

class TileHBorder : public TileBorder {
 public:
  static constexpr const char* kTileSkin = "BorderTileH";  // drawn upright, turned here
  static std::shared_ptr<TileHBorder> create();
  double width() const override { return length(); }
  void setWidth(double width) override { setLength(width); }

 protected:
  TileHBorder() : TileBorder(kTileSkin, true) {}
};

}  // namespace qv
