#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class Bitmap;
class DataRepository;
class DisplayObjectContainer;
class ImageLibrary;
class Sprite;

// The attribute icon row of a card or a combo: one cell per attribute known to the "card_attribute"
// reference set (its icon and its signed value under it), sorted by the set's order, laid out in
// rows as display objects or flattened into one bitmap (twice the size for a texture face), and
// one tip text per cell.
class CardIconSet {
 public:
  static constexpr int ICON_TEXT_WIDTH = 50;  // cell width and row pitch

  struct Config {
    Json attributes = Json::object();
    std::uint32_t iconGlowColor = 0;
    bool attributeTips = false;
    int offsetX = 0, offsetY = 0;
    int iconsPerRow = 6;
    bool texture = false;
    bool skipBaseAttributes = false;  // leave out "cost_ep" and "duration"
    // Where the definitions and icons come from; the application's unless given.
    std::shared_ptr<DataRepository> data;
    std::shared_ptr<ImageLibrary> images;
    // The keys of a face's options (every key set and not zero is taken).
    static Config fromOptions(const Json& options);
  };

  struct Cell {
    std::string code;
    std::string label;  // sign and value
    double order = 0;
    std::shared_ptr<Sprite> view;
  };

  explicit CardIconSet(Config config);
  ~CardIconSet();

  void renderTo(DisplayObjectContainer& container);
  // Null (and nothing added) without cells.
  std::shared_ptr<Bitmap> renderBitmapTo(DisplayObjectContainer& container);
  void cleanBitmapFrom(DisplayObjectContainer& container);
  const std::vector<Cell>& cells() const { return cells_; }
  const std::vector<std::string>& tips() const { return tips_; }
  bool attributeTips() const { return config_.attributeTips; }
  void destroy();

 private:
  void buildCells();

  Config config_;
  std::vector<Cell> cells_;
  std::vector<std::string> tips_;
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace qv
