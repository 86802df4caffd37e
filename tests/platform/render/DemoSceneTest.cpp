/*
 * Builds one 640 x 360 scene from gradients, strokes, text, glows, a colour matrix and a mask, and
 * compares the result with a stored golden picture. The two helpers return pieces without a
 * position; the test places them and adds them to a parent, later children lying over earlier
 * ones. What goes into the window is placed in the window's own coordinates, so moving the window
 * moves it too. The golden depends on the coordinates, colours and texts used here.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/VirtualLoopTest.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

class DemoSceneTest : public test::VirtualLoopTest {};

SpritePtr panel(double w, double h) {
  auto p = Sprite::create();
  auto& g = p->graphics();
  // The line style sets the thickness first; the gradient that follows replaces its flat gold.
  g.lineStyle(LineStyle{.thickness = 3, .color = 0xC9A24A});
  g.lineGradientStyle(
      {GradientType::Linear, {{0xF3D27A, 1, 0}, {0x8A6420, 1, 255}}, Matrix::gradientBox(w, h, 90)});
  g.beginGradientFill(GradientType::Linear, {0x4A3426, 0x2A1D16}, {1, 1}, {0, 255},
                      Matrix::gradientBox(w, h, 90));
  g.drawRoundRect(0, 0, w, h, 24);
  g.endFill();
  return p;
}

TextFieldPtr label(const std::string& html, const char* font, double size, std::uint32_t color) {
  auto field = TextField::create();
  field->setDefaultTextFormat({.font = font, .size = size, .color = color});
  field->setAutoSize(TextField::AutoSize::Left);
  field->setEmbedFonts(true);
  field->setHtmlText(html);
  return field;
}

TEST_F(DemoSceneTest, RendersPanelsTextGlowAndMasks) {
  auto root = Sprite::create();
  auto background = Shape::create();
  background->graphics().beginGradientFill(GradientType::Radial, {0x3B2A20, 0x120C09}, {1, 1}, {0, 255},
                                           Matrix::gradientBox(640, 360));
  background->graphics().drawRect(0, 0, 640, 360);
  root->addChild(background);

  auto window = panel(400, 260);
  window->setPosition(120, 50);
  root->addChild(window);
  auto title = label("<b>The Ember Court</b>", "Georgia", 26, 0xF3D27A);
  title->setPosition(24, 16);
  window->addChild(title);
  auto body = TextField::create();
  body->setDefaultTextFormat({.font = "Verdana", .size = 14, .color = 0xE8DCC0});
  body->setMultiline(true);
  body->setWordWrap(true);
  body->setWidth(350);
  body->setHeight(90);
  body->setPosition(24, 64);
  body->setHtmlText(
      "Choose a hero and <font color=\"#7FD36B\">heal</font> your allies, or <i>strike</i> "
      "with <u>fire</u>. <a href=\"event:help\">Read more</a>");
  window->addChild(body);
  auto number = label("1250", "Diamond Gothic", 40, 0xFFFFFF);
  number->setPosition(24, 170);
  number->setFilters(
      {GlowFilter::create({.color = 0xE04A2A, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 2})});
  window->addChild(number);

  auto gem = Shape::create();
  // The box is shifted by -30, -30 because the circle is drawn around the origin: the gradient's
  // centre then falls on the circle's centre, not on its lower right edge.
  gem->graphics().beginGradientFill(GradientType::Radial, {0x9BD8FF, 0x1D4F9A}, {1, 1}, {0, 255},
                                    Matrix::gradientBox(60, 60, 0, -30, -30));
  gem->graphics().drawCircle(0, 0, 30);
  gem->setPosition(200, 210);
  gem->setFilters(
      {GlowFilter::create({.color = 0x66CCFF, .blurX = 12, .blurY = 12, .strength = 1.5, .quality = 2})});
  window->addChild(gem);

  auto grey = panel(120, 60);
  grey->setPosition(250, 170);
  // Four rows of five: red, green and blue each become 0.33 of the sum of all three, and alpha
  // passes unchanged. The stroke colour 0xC9A24A, for example, sums to 437 and comes out as a grey
  // of about 144.
  grey->setFilters({ColorMatrixFilter::create(
      {0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0.33, 0.33, 0.33, 0, 0, 0, 0, 0, 1, 0})});
  window->addChild(grey);

  auto striped = Shape::create();
  for (int i = 0; i < 10; ++i) {
    striped->graphics().beginFill(i % 2 ? 0xB03030 : 0xEEEEEE);
    striped->graphics().drawRect(i * 12, 0, 12, 80);
  }
  // The circle spans 22 to 98 across and 2 to 78 down, inside the 120 x 80 stripes, so its whole
  // outline shows.
  auto mask = Shape::create();
  mask->graphics().beginFill(0);
  mask->graphics().drawCircle(60, 40, 38);
  striped->setMask(mask);
  striped->setPosition(530, 40);
  // Mask and stripes are both children of the root, so they need the same position for the circle
  // to lie over the stripes.
  mask->setPosition(530, 40);
  root->addChild(striped);
  root->addChild(mask);

  // The scene is drawn twice: once to the named picture, and once to the bitmap that is compared
  // with the golden.
  auto path = test::renderToScreens(*root, "render/demo.png", {.width = 640, .height = 360});
  auto bitmap = test::renderToBitmap(*root, {.width = 640, .height = 360});
  ASSERT_TRUE(bitmap);
  EXPECT_TRUE(test::matchesGolden(*bitmap, "platform/render/golden", "demo"));
}

}  // namespace
}  // namespace qv
