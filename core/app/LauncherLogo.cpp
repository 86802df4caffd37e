#include "core/app/LauncherLogo.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {

constexpr double kDesignHeight = 300;  // the drawing below is made for this height
constexpr double kDesignWidth = 420;

// A heater shield centred at x = 0 from y = top to y = top + height.
void shieldPath(Graphics& g, double width, double top, double height) {
  double half = width / 2;
  g.moveTo(-half, top);
  g.lineTo(half, top);
  g.lineTo(half, top + height * 0.45);
  g.curveTo(half, top + height * 0.85, 0, top + height);
  g.curveTo(-half, top + height * 0.85, -half, top + height * 0.45);
  g.lineTo(-half, top);
}

std::shared_ptr<Shape> crest() {
  auto shape = Shape::create();
  Graphics& g = shape->graphics();
  // Outer gold rim with a warm gradient.
  g.beginGradientFill({.type = GradientType::Linear,
                       .stops = {{0xF3D27A, 1, 0}, {0xC08A2E, 1, 140}, {0x7A4E16, 1, 255}},
                       .matrix = Matrix::gradientBox(170, 200, 90, -85, 0)});
  shieldPath(g, 170, 0, 200);
  g.endFill();
  // Inner field: deep red to walnut.
  g.beginGradientFill({.type = GradientType::Radial,
                       .stops = {{0x9E2A2B, 1, 0}, {0x5A1414, 1, 170}, {0x2B0E0A, 1, 255}},
                       .matrix = Matrix::gradientBox(150, 180, 0, -75, 10)});
  shieldPath(g, 146, 12, 176);
  g.endFill();
  // A blade: gold hilt and a pale steel edge down the middle.
  g.beginFill(0xE8E4DA);
  g.moveTo(0, 28);
  g.lineTo(11, 52);
  g.lineTo(7, 150);
  g.lineTo(0, 164);
  g.lineTo(-7, 150);
  g.lineTo(-11, 52);
  g.lineTo(0, 28);
  g.endFill();
  g.beginFill(0xD9A441);
  g.drawRoundRect(-42, 120, 84, 12, 6);
  g.drawRoundRect(-7, 132, 14, 30, 4);
  g.drawCircle(0, 170, 8);
  g.endFill();
  return shape;
}

}  // namespace

std::shared_ptr<Sprite> LauncherLogo::create(double height) {
  auto logo = Sprite::create();
  logo->setName("logo");
  auto mark = crest();
  mark->setX(kDesignWidth / 2);
  logo->addChild(mark);

  auto name = TextField::create();
  TextFormat format;
  format.font = "Georgia";
  format.size = 64;
  format.bold = true;
  format.color = 0x3A2410;
  format.letterSpacing = 10;
  format.align = TextAlign::Center;
  name->setDefaultTextFormat(format);
  name->setWidth(kDesignWidth);
  name->setText("QUARVYN");
  name->setY(212);
  name->setX(-5);  // letter spacing trails the last letter too
  logo->addChild(name);

  double scale = height / kDesignHeight;
  logo->setScaleX(scale);
  logo->setScaleY(scale);
  return logo;
}

}  // namespace qv
