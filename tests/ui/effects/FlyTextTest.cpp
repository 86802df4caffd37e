/*
 * Checks the short-lived text that drifts and fades over the UI: how its bitmap is built, where it
 * starts, how it moves and which values it accepts. Creating a fly text already draws the words
 * into a bitmap without a parent; fly then puts that bitmap on the layer, and the end of the
 * flight releases bitmap and layer. Expected sizes are measured on a text field set up for the
 * same words, so no font metrics are written down here. FlyNumber is covered last, as a fly text
 * whose words come from a number.
 */
#include "ui/effects/FlyText.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/base/UiConfig.h"
#include "ui/effects/FlyNumber.h"

namespace qv {
namespace {

class FlyTextTest : public test::UiTest {
 protected:
  // The size of a field holding the text as the fly text writes it.
  static Point fieldSize(const std::string& text, const std::string& font, int size) {
    // Fonts, format and autosizing are in place before the text is set, so the size read at the
    // end is that of the finished field.
    auto field = TextField::create();
    TextFormat format;
    format.font = font;
    format.size = size;
    format.align = TextAlign::Center;
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(format);
    field->setAutoSize(TextField::AutoSize::Center);
    field->setText(text);
    return {field->width(), field->height()};
  }
};

TEST_F(FlyTextTest, TheBitmapHoldsTheTextWithAMarginForTheGlow) {
  auto fly = FlyText::create({.text = "Fireball", .color = 0xFF0000});
  Point field = fieldSize("Fireball", "Verdana", UiConfig::GENERAL_FLY_TEXT_SIZE());
  const auto& bitmap = fly->textFldBitmap();
  ASSERT_TRUE(bitmap && bitmap->bitmapData());
  // The bitmap is 6 units larger than the field in both directions; the tolerance of 1 allows for
  // rounding to whole pixels.
  EXPECT_NEAR(bitmap->width(), field.x + 6, 1);
  EXPECT_NEAR(bitmap->height(), field.y + 6, 1);
  // An empty bitmap could have the right size too, so the painted area must span more than half of
  // the text width.
  EXPECT_GT(bitmap->bitmapData()->nonTransparentBounds().width, field.x / 2);
  EXPECT_EQ(bitmap->parentObject(), nullptr);  // built, not shown
  fly->destory();
  EXPECT_FALSE(fly->textFldBitmap());
}

TEST_F(FlyTextTest, PixelsFollowTheUiScaleWhileTheSizeStaysInUnits) {
  // The scale has to be set before create, because that is where the bitmap is drawn.
  context().setStage(1024, 600, 2);
  auto fly = FlyText::create({.text = "Fireball"});
  Point field = fieldSize("Fireball", "Verdana", UiConfig::GENERAL_FLY_TEXT_SIZE());
  EXPECT_NEAR(fly->textFldBitmap()->width(), field.x + 6, 1);
  // At scale 2 the data holds twice as many pixels each way, and the tolerance doubles with them.
  EXPECT_NEAR(fly->textFldBitmap()->bitmapData()->width(), 2 * (field.x + 6), 2);
}

TEST_F(FlyTextTest, ATargetGivesTheStartAndTheLayerWhateverLayerWasGiven) {
  auto parent = Sprite::create();
  uiLayer()->addChild(parent);
  auto target = Shape::create();
  target->graphics().beginFill(0x336699);
  // The odd height puts the centre at 120.5, which tells cutting (120) from rounding (121).
  // Across, the centre is 200 + 60 / 2 = 230.
  target->graphics().drawRect(0, 0, 60, 41);
  target->graphics().endFill();
  target->setPosition(200, 100);
  parent->addChild(target);
  auto fly = FlyText::create({.target = target, .text = "Combo", .layer = uiLayer()});
  EXPECT_EQ(fly->layer(), parent);
  EXPECT_EQ(fly->x(), 230);
  EXPECT_EQ(fly->y(), 120);  // 100 + 20.5, truncated
  fly->fly();
  const auto& bitmap = fly->textFldBitmap();
  EXPECT_EQ(bitmap->parentObject(), parent.get());
  // The start is the middle of the text, so the bitmap's corner lies half its size to the left and
  // above.
  EXPECT_NEAR(bitmap->x() + bitmap->width() / 2, 230, 1e-9);
  EXPECT_NEAR(bitmap->y() + bitmap->height() / 2, 120, 1e-9);
}

struct FlightCase {
  const char* name;
  // A distance or duration of 0 selects the default, 50 units downwards or 5 seconds.
  double distance, duration, offset;
  double travel;  // expected drift at the end
  int seconds;    // expected length
};
// GoogleTest finds this by the argument's namespace and prints the name instead of raw bytes when
// a case fails.
void PrintTo(const FlightCase& c, std::ostream* os) {
  *os << c.name;
}

class FlyTextFlight : public FlyTextTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlyTextFlight, DriftsAndFadesLinearlyThenLetsGo) {
  const FlightCase& c = GetParam();
  auto fly = FlyText::create(
      {.text = "-4", .distance = c.distance, .offset = c.offset, .duration = c.duration, .x = 300, .y = 200});
  fly->fly();
  // Holds its own pointer, because the fly text drops the bitmap at the end and the last checks
  // still look at it.
  auto bitmap = fly->textFldBitmap();
  double startY = bitmap->y();
  // The offset is cut to a whole number before it shifts the start: 10.6 moves it down by 10.
  EXPECT_NEAR(startY, 200 - bitmap->height() / 2 + static_cast<int>(c.offset), 1e-9);
  // Half of the flight, as seconds * 500 is half its length in milliseconds. The next steps stop
  // 40 ms before the end and then go 20 ms past it: 2500 + 2460 + 60 = 5020 for a flight of 5
  // seconds.
  advanceMs(c.seconds * 500);
  EXPECT_NEAR(bitmap->alpha(), 0.5, 0.02);
  EXPECT_NEAR(bitmap->y() - startY, c.travel / 2, 1);
  advanceMs(c.seconds * 500 - 40);
  EXPECT_EQ(bitmap->parentObject(), uiLayer().get());
  advanceMs(60);
  EXPECT_EQ(bitmap->parentObject(), nullptr);
  EXPECT_FALSE(fly->textFldBitmap());
  EXPECT_FALSE(fly->layer());
  EXPECT_FALSE(bitmap->bitmapData());
}

INSTANTIATE_TEST_SUITE_P(Table, FlyTextFlight,
                         ::testing::Values(FlightCase{"DefaultsSinkFiftyOverFiveSeconds", 0, 0, 0, 50, 5},
                                           FlightCase{"NegativeDistanceRises", -30, 0, 0, -30, 5},
                                           FlightCase{"FourSeconds", 0, 4, 0, 50, 4},
                                           FlightCase{"FractionsAreCut", 20.9, 2.7, 10.6, 20, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyTextTest, OnlyWholeUnsignedColoursAreTaken) {
  struct Case {
    // Colours are passed as doubles, which lets a fraction or a negative number reach the check at
    // all.
    std::optional<double> color, glow;
    std::uint32_t textColor, glowColor;
  };
  // A refused text colour becomes 0, and a missing or refused glow takes the text colour that
  // results. So 12.5 alone gives 0 for both, while a glow of 0.5 beside 0x0000FF gives 0x0000FF.
  for (const Case& c :
       {Case{0xFF0000, std::nullopt, 0xFF0000, 0xFF0000}, Case{0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF},
        Case{12.5, std::nullopt, 0, 0}, Case{-1, std::nullopt, 0, 0}, Case{-1, 0x00FF00, 0, 0x00FF00},
        Case{0x0000FF, 0.5, 0x0000FF, 0x0000FF}}) {
    auto fly = FlyText::create({.text = "x", .color = c.color, .glowColor = c.glow});
    EXPECT_EQ(fly->color(), c.textColor);
    EXPECT_EQ(fly->glowColor(), c.glowColor);
  }
}

TEST_F(FlyTextTest, NumbersAreSignedAndTakeTheirText) {
  EXPECT_EQ(FlyNumber::numberText(5, ""), "+5");
  EXPECT_EQ(FlyNumber::numberText(-3, ""), "-3");
  // The words follow after one space; an empty text adds no space either.
  EXPECT_EQ(FlyNumber::numberText(2, "gold"), "+2 gold");
  EXPECT_EQ(FlyNumber::numberText(2.5, ""), "+2.5");
  EXPECT_EQ(FlyNumber::numberText(-0.25, "hp"), "-0.25 hp");
}

TEST_F(FlyTextTest, ANumberUsesTheNumberFontUnlessTold) {
  // The inner braces fill the text settings and the value after them is the number.
  auto twelve = FlyNumber::create({{.color = 0x0000FF}, 12});
  EXPECT_EQ(twelve->text(), "+12");
  EXPECT_EQ(twelve->font(), UiConfig::NUMBER_FONT);
  EXPECT_EQ(twelve->size(), 28);
  Point field = fieldSize("+12", UiConfig::NUMBER_FONT, 28);
  EXPECT_NEAR(twelve->textFldBitmap()->width(), field.x + 6, 1);
  auto small = FlyNumber::create({{.font = "Georgia", .size = 24}, -7});
  EXPECT_EQ(small->text(), "-7");
  EXPECT_EQ(small->font(), "Georgia");
  EXPECT_EQ(small->size(), 24);
  EXPECT_TRUE(test::looksLikeGolden(*twelve->textFldBitmap(), "ui/golden", "fly-number",
                                    {.scale = 1, .background = 0xFF1B1410}));
}

}  // namespace
}  // namespace qv
