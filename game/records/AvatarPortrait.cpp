/*
 * Draws a simple figure from vector shapes and renders it into a new bitmap. The code's text
 * selects the colours and the extra race features. Shapes are painted back to front, so each fill
 * covers those before it, and coordinates are fractions of the requested size, so the figure
 * stretches with the tile.
 */
#include "game/records/AvatarPortrait.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace qv {

namespace {
struct RaceColours {
  std::uint32_t skin, robe, trim, backdrop;
};
// A case-sensitive substring search, with "orc" tested first. A code with neither name, such as an
// empty one, gets the last set.
RaceColours coloursFor(const std::string& code) {
  if (code.find("orc") != std::string::npos) return {0x6f8f3a, 0x5a2c1c, 0xd9a441, 0x2a1d12};
  if (code.find("elf") != std::string::npos) return {0xe9cfae, 0x2f5e3a, 0xf3d283, 0x17241a};
  return {0xdcb48f, 0x2d4f8c, 0xd9a441, 0x1b1f2b};
}
}  // namespace

std::shared_ptr<BitmapData> AvatarPortrait::draw(const std::string& code, int width, int height) {
  const RaceColours c = coloursFor(code);
  const double w = width, h = height;
  auto portrait = Shape::create();
  Graphics& g = portrait->graphics();
  // The gradient box is larger than the tile but centred on it: -0.2 + 1.4 / 2 = 0.5 of the width,
  // and -0.1 + 1.2 / 2 = 0.5 of the height.
  g.beginGradientFill(GradientType::Radial, {0x4a3522, c.backdrop}, {1, 1}, {0, 255},
                      Matrix::gradientBox(w * 1.4, h * 1.2, 0, -w * 0.2, -h * 0.1));
  g.drawRect(0, 0, w, h);
  g.endFill();
  // Shoulders and robe, then the head, then a band of trim across the chest.
  g.beginFill(c.robe);
  g.moveTo(w * 0.08, h);
  g.curveTo(w * 0.12, h * 0.62, w * 0.5, h * 0.6);
  g.curveTo(w * 0.88, h * 0.62, w * 0.92, h);
  g.lineTo(w * 0.08, h);
  g.endFill();
  g.beginFill(c.trim);
  g.drawRect(w * 0.2, h * 0.78, w * 0.6, h * 0.04);
  g.endFill();
  g.beginFill(c.skin);
  g.drawEllipse(w * 0.32, h * 0.22, w * 0.36, h * 0.36);
  g.endFill();
  if (code.find("elf") != std::string::npos) {  // pointed ears
    g.beginFill(c.skin);
    // The two base points of each ear lie inside the head's ellipse, so no gap shows; only the
    // tip, at 0.22 or 0.78 of the width, sticks out.
    g.moveTo(w * 0.33, h * 0.38);
    g.lineTo(w * 0.22, h * 0.28);
    g.lineTo(w * 0.35, h * 0.33);
    g.moveTo(w * 0.67, h * 0.38);
    g.lineTo(w * 0.78, h * 0.28);
    g.lineTo(w * 0.65, h * 0.33);
    g.endFill();
  }
  if (code.find("orc") != std::string::npos) {  // tusks
    g.beginFill(0xf5ead0);
    g.moveTo(w * 0.42, h * 0.5);
    g.lineTo(w * 0.44, h * 0.44);
    g.lineTo(w * 0.46, h * 0.5);
    g.moveTo(w * 0.54, h * 0.5);
    g.lineTo(w * 0.56, h * 0.44);
    g.lineTo(w * 0.58, h * 0.5);
    g.endFill();
  }
  g.beginFill(0x17130f);
  // The radius follows the width alone, so the eyes stay round in a tall tile.
  g.drawCircle(w * 0.43, h * 0.38, w * 0.025);
  g.drawCircle(w * 0.57, h * 0.38, w * 0.025);
  g.endFill();
  auto picture = BitmapData::create(width, height, true, 0);
  picture->draw(*portrait);
  return picture;
}

}  // namespace qv
