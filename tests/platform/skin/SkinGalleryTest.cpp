/*
 * Lays out the looks of each packaged skin on one sheet and writes it as a PNG. The test loads the
 * skin folder and calls render() for each name; cellsOf() turns a skin into captioned cells, and
 * render() measures them, picks a common scale and grid, and draws the finished tree into a
 * bitmap. The test itself fails when a skin can't be loaded, has no extent or can't be written;
 * how a skin looks is not compared with anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// Renders every packaged skin to build/screens/skins/<Name>.png for people to look at: each frame
// of a clip and the up, over and down looks of a button, captioned, on the game's dark backdrop.
class SkinGallery {
 public:
  // Keeps a reference, so the library must outlive the gallery.
  explicit SkinGallery(const SkinLibrary& library) : library_(library) {}

  // All cells get the size of the largest one, so they line up in a grid. Returns null when the
  // skin has no width or no height, which the caller treats as a failure.
  BitmapDataPtr render(const std::string& name) const {
    auto cells = cellsOf(name);
    double cellWidth = 0, cellHeight = 0;
    for (const auto& cell : cells) {
      Rect bounds = cell.object->getBounds(*cell.object);
      cellWidth = std::max(cellWidth, bounds.width);
      cellHeight = std::max(cellHeight, bounds.height);
    }
    if (cellWidth <= 0 || cellHeight <= 0) return nullptr;
    // Aims at 240 pixels for the longer side, within limits: a cell 60 wide is drawn at 240 / 60 =
    // 4, while one 300 wide would get 0.8 and is raised to 1.5.
    double scale = std::clamp(240.0 / std::max(cellWidth, cellHeight), 1.5, 4.0);
    int columns = std::min<int>(static_cast<int>(cells.size()), 6);
    // Rounds up: 7 cells in 6 columns give (7 + 5) / 6 = 2 rows.
    int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // The sheet is laid out in pixels; cells are scaled into it.
    double pitchX = cellWidth * scale + 2 * kPad, pitchY = cellHeight * scale + kPad + kCaption;
    // At least 260 wide, so that the title of a small skin has room.
    int width = static_cast<int>(std::ceil(std::max(columns * pitchX + kPad, 260.0)));
    int height = static_cast<int>(std::ceil(kTitle + rows * pitchY + kPad));

    auto sheet = Sprite::create();
    sheet->addChild(backdrop(width, height));
    sheet->addChild(label(name, kPad, 8, 16, 0xF3D283, true));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      double left = kPad + static_cast<double>(i % columns) * pitchX;
      double top = kTitle + static_cast<double>(i / columns) * pitchY;
      auto holder = Sprite::create();
      Rect bounds = cells[i].object->getBounds(*cells[i].object);
      // A skin may draw left of or above its origin. With bounds starting at x -5 it is moved to
      // 5, so its visible corner sits at the holder's origin and the holder's scale and position
      // apply to what is seen.
      cells[i].object->setPosition(-bounds.x, -bounds.y);
      holder->addChild(cells[i].object);
      holder->setScale(scale);
      // Centred in its cell from left to right but aligned at the top, so frames of different
      // heights share an upper edge.
      holder->setPosition(left + (cellWidth - bounds.width) * scale / 2, top);
      sheet->addChild(holder);
      if (!cells[i].caption.empty())
        sheet->addChild(label(cells[i].caption, left, top + cellHeight * scale + 6, 11, 0xC4A574, false));
    }
    auto bitmap = BitmapData::create(width, height, false, 0xFF17130F);
    bitmap->draw(*sheet, {.smoothing = true});
    return bitmap;
  }

 private:
  struct Cell {
    DisplayObjectPtr object;
    std::string caption;
  };
  static constexpr double kPad = 16, kTitle = 36, kCaption = 26;

  // Chooses by type: a clip with several frames gives a cell per frame, a button three, and
  // anything else, a clip of one frame included, a single cell without caption. Clips and buttons
  // are instantiated anew for each cell, because one object can show one state and stand in one
  // place at a time. The first instance then serves just to find the type and the frame count.
  std::vector<Cell> cellsOf(const std::string& name) const {
    std::vector<Cell> cells;
    auto object = library_.instantiate(name);
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(object); clip && clip->totalFrames() > 1) {
      for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        auto copy = library_.instantiateAs<MovieClip>(name);
        copy->gotoAndStop(frame);
        std::string label = copy->currentLabel();
        cells.push_back(
            {framed(name, copy), "frame " + std::to_string(frame) + (label.empty() ? "" : ": " + label)});
      }
    } else if (std::dynamic_pointer_cast<SimpleButton>(object)) {
      // The two flags are "pointer is over" and "pointer is pressed". The down look needs both.
      const std::pair<const char*, std::pair<bool, bool>> looks[] = {
          {"up", {false, false}}, {"over", {true, false}}, {"down", {true, true}}};
      for (const auto& [look, pointer] : looks) {
        auto button = library_.instantiateAs<SimpleButton>(name);
        button->pointerStateChanged(pointer.first, pointer.second);
        cells.push_back({button, look});
      }
    } else {
      cells.push_back({framed(name, object), ""});
    }
    return cells;
  }

  // The resizeable box stands on the tiled frame its window lays out around it (380 x 200 here).
  DisplayObjectPtr framed(const std::string& name, const DisplayObjectPtr& skin) const {
    if (name != "ResizeableAlertWindow") return skin;
    // The frame is 190 high and starts 10 below the origin, which together makes the 200 named
    // above.
    const double width = 380, height = 190, top = 10;
    auto frame = Sprite::create();
    frame->graphics().beginFill(0x131313);
    frame->graphics().drawRect(12, top + 12, width - 24, height - 24);
    frame->graphics().endFill();
    // Lays tiles at steps of 24 until the length is covered and cuts the overhang with a mask. For
    // the sides the length is 190 - 24 = 166: seven tiles reach 168, and the mask takes off the
    // last 2.
    auto strip = [&](const char* tile, double x, double y, double length, bool across) {
      auto holder = Sprite::create();
      for (double at = 0; at < length; at += 24) {
        auto piece = library_.instantiate(tile);
        if (across) {
          piece->setRotation(90);
          // Turning by 90 degrees about the origin swings the tile to the left of it, to -24..0.
          // Adding 24 brings it back to at..at + 24.
          piece->setPosition(at + 24, 0);
        } else {
          piece->setPosition(0, at);
        }
        holder->addChild(piece);
      }
      auto mask = Shape::create();
      mask->graphics().beginFill(0);
      mask->graphics().drawRect(0, 0, across ? length : 12, across ? 12 : length);
      mask->graphics().endFill();
      // The mask is a child of the holder, so it follows when the holder is moved to its place
      // below.
      holder->addChild(mask);
      holder->setMask(mask);
      holder->setPosition(x, top + y);
      frame->addChild(holder);
    };
    strip("BorderTileV", 7, 12, height - 24, false);
    strip("BorderTileV", width - 19, 12, height - 24, false);
    strip("BorderTileH", 12, 7, width - 24, true);
    strip("BorderTileH", 12, height - 19, width - 24, true);
    auto corner = [&](const char* skin, double x, double y) {
      auto piece = library_.instantiate(skin);
      piece->setPosition(x, top + y);
      frame->addChild(piece);
    };
    corner("BorderCornerTopLeft", 0, 0);
    corner("BorderCornerBottomLeft", 0, height - 28);
    corner("BorderCornerBottomRight", width - 28, height - 28);
    corner("BorderCornerTopRight", width - 28, 0);
    // Added last, so the skin lies over the borders. The corners went in after the strips and
    // cover their ends in the same way.
    frame->addChild(skin);
    return frame;
  }

  static DisplayObjectPtr backdrop(int width, int height) {
    auto shape = Shape::create();
    shape->graphics().beginGradientFill(
        GradientType::Radial, {0x3a2f24, 0x17130f, 0x0d0a08}, {1, 1, 1}, {0, 170, 255},
        Matrix::gradientBox(width * 1.3, height * 2.0, 0, -width * 0.15, -height * 0.5));
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
  }

  // Headings are bold Georgia and captions plain Verdana. No width is given, as the field sizes
  // itself to its text.
  static DisplayObjectPtr label(const std::string& text, double x, double y, double size, std::uint32_t color,
                                bool heading) {
    auto field = TextField::create();
    TextFormat format;
    format.font = heading ? "Georgia" : "Verdana";
    format.size = size;
    format.bold = heading;
    format.color = color;
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    field->setPosition(x, y);
    return field;
  }

  const SkinLibrary& library_;
};

TEST(SkinGalleryTest, RendersEverySkin) {
  auto result = SkinLibrary::loadDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
  ASSERT_TRUE(result.library) << result.errors.front();
  std::filesystem::path folder = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "skins";
  // Makes missing parents too and accepts a folder that is already there, so the test can be run
  // again.
  std::filesystem::create_directories(folder);
  SkinGallery gallery(*result.library);
  for (const auto& name : result.library->names()) {
    SCOPED_TRACE(name);
    auto sheet = gallery.render(name);
    // A skin without a sheet ends the test here, while a file that can't be written is reported
    // and the loop goes on to the next skin.
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(test::writePng(*sheet, folder / (name + ".png")));
  }
}

}  // namespace
}  // namespace qv
