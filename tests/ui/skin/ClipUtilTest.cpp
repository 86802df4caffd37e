/*
 * Checks the helpers that work on display objects: tints, visible bounds and snapshots, stopping
 * and disposing of trees, centring, and putting localized text into fields and buttons. The text
 * tests depend on two things held by the UI context, a text source and whether the language embeds
 * its fonts, and they set both through withLanguage. A test that skips that call runs without a
 * language. Fields start with a known format and embedding off, so whatever a helper changes
 * stands out.
 */
#include "ui/skin/ClipUtil.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

// Covers the lookups the tests need: a key that answers to whatever selector comes with it, a key
// that answers to selector 1 alone, and an empty text for the rest, which lets the fallback text
// take over.
class Texts : public TextSource {
 public:
  std::string text(const std::string& key, const Json& selector) const override {
    if (key == "greeting") return "Welcome, %s!";
    if (key == "box" && selector == 1) return "The message";
    return {};
  }
};

class ClipUtilTest : public test::UiTest {
 protected:
  void withLanguage(bool embeds) {
    context().setTextSource(std::make_shared<Texts>());
    context().setLanguageEmbedsFonts(embeds);
  }
  // The distinctive font, size and colour show whether a helper lays its options over the field's
  // format or replaces it.
  static std::shared_ptr<TextField> field() {
    auto f = TextField::create();
    TextFormat format;
    format.font = "Georgia";
    format.size = 18;
    format.color = 0x123456;
    f->setDefaultTextFormat(format);
    f->setEmbedFonts(false);
    return f;
  }
};

TEST_F(ClipUtilTest, Tints) {
  // An amount of 0.3 keeps 0.7 of each colour channel and adds 0.3 of the tint: 255 * 0.3 = 76.5
  // for red, nothing for the others. Alpha is left alone.
  ColorTransform t = ClipUtil::hexToColorTransform(0xFF0000, 0.3);
  EXPECT_DOUBLE_EQ(t.redMultiplier, 0.7);
  EXPECT_DOUBLE_EQ(t.greenMultiplier, 0.7);
  EXPECT_DOUBLE_EQ(t.blueMultiplier, 0.7);
  EXPECT_DOUBLE_EQ(t.alphaMultiplier, 1);
  EXPECT_DOUBLE_EQ(t.redOffset, 76.5);
  EXPECT_DOUBLE_EQ(t.greenOffset, 0);
  EXPECT_DOUBLE_EQ(t.blueOffset, 0);
  // The matrix has four rows of five, so indices 0, 6, 12 and 18 are the diagonal. The alpha
  // argument is a percentage: 50 becomes 0.5.
  auto m = ClipUtil::hexToMatrix(0x336699, 50);
  EXPECT_DOUBLE_EQ(m[0], 0x33 / 255.0);
  EXPECT_DOUBLE_EQ(m[6], 0x66 / 255.0);
  EXPECT_DOUBLE_EQ(m[12], 0x99 / 255.0);
  EXPECT_DOUBLE_EQ(m[18], 0.5);
  EXPECT_DOUBLE_EQ(m[1] + m[4] + m[19], 0);
}

TEST_F(ClipUtilTest, VisibleBoundsAndSnapshots) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0x00FF00);
  shape->graphics().drawRect(10, 5, 100, 40);
  shape->graphics().endFill();
  Rect visible = ClipUtil::getVisibleBounds(*shape);
  EXPECT_EQ(visible.width, 100);
  EXPECT_EQ(visible.height, 40);

  // The plain snapshot starts at the object's origin, not at its first drawn pixel: 10 empty units
  // and 100 drawn make 110, and the padding of 3 is added on both sides.
  auto padded = ClipUtil::getBitmapDataSnapshotWithPadding(*shape, 3);
  EXPECT_EQ(padded->width(), 110 + 6);
  auto scaled = ClipUtil::getBitmapDataSnapshot(*shape, Matrix::scaling(2, 2));
  EXPECT_EQ(scaled->width(), 220);
  auto trimmed = ClipUtil::getBitmapDataSnapshotTrimmed(*shape, Matrix::scaling(2, 2));
  ASSERT_TRUE(trimmed);
  // The crop is in the scaled picture's pixels, so the rectangle at (10, 5) of 100 x 40 doubles
  // throughout.
  EXPECT_EQ(trimmed->crop, (Rect{20, 10, 200, 80}));
  EXPECT_EQ(trimmed->bitmap->width(), 200);

  // With nothing drawn there is no trimmed snapshot at all, so callers must test the result before
  // using it.
  EXPECT_FALSE(ClipUtil::getBitmapDataSnapshotTrimmed(*Sprite::create()));
  EXPECT_TRUE(ClipUtil::getVisibleBounds(*Sprite::create()).isEmpty());
}

// A window's snapshot is as large as the screen: cropping off a thin margin would hold two such
// copies at once, so below kWorthTrimming of the area the picture stays whole, in its place.
TEST_F(ClipUtilTest, ATrimmedSnapshotIsCroppedOnlyWhereTheMarginIsWorthIt) {
  struct Case {
    double left, top;  // the filled 100 x 100 square's corner; the picture ends at its far edges
    bool cropped;
  };
  // The second and third cases sit on either side of the limit: a margin of 15 is 1500 of 11500
  // pixels, about 13.0 percent, and is cropped; 14 is 1400 of 11400, about 12.3 percent, and
  // stays.
  for (const Case& c :
       {Case{40, 0, true}, Case{15, 0, true}, Case{14, 0, false}, Case{0, 5, false}, Case{0, 0, false}}) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(c.left, c.top, 100, 100);
    shape->graphics().endFill();
    auto trimmed = ClipUtil::getBitmapDataSnapshotTrimmed(*shape);
    ASSERT_TRUE(trimmed) << c.left;
    const Rect square{c.left, c.top, 100, 100}, whole{0, 0, 100 + c.left, 100 + c.top};
    EXPECT_EQ(trimmed->crop, c.cropped ? square : whole) << c.left << "," << c.top;
    EXPECT_EQ(trimmed->bitmap->width(), int(trimmed->crop.width)) << c.left;
    // Either way the square's pixels stand where the crop says.
    EXPECT_EQ(trimmed->bitmap->getPixel32(int(c.left - trimmed->crop.x), int(c.top - trimmed->crop.y)),
              0xFFFF0000u);
  }
}

TEST_F(ClipUtilTest, StopAllReachesEveryDepth) {
  auto root = MovieClip::create(3);
  auto middle = Sprite::create();
  auto deep = MovieClip::create(3);
  auto leaf = MovieClip::create(3);
  // A shape and a plain sprite are mixed in, so the walk has to pass through objects that have no
  // playhead.
  deep->addChild(Shape::create());
  middle->addChild(deep);
  middle->addChild(leaf);
  root->addChild(middle);
  for (auto& clip : {root, deep, leaf}) clip->play();
  ClipUtil::stopAll(*root);
  for (auto& clip : {root, deep, leaf}) EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipUtilTest, DisposeFreesBitmapsAndEmptiesTrees) {
  auto alone = Bitmap::create(BitmapData::create(4, 4));
  auto holder = Sprite::create();
  holder->addChild(alone);
  // Called on a bitmap itself, disposing frees the pixels but does not detach it. Called on a
  // container, as below, it also removes the children at both levels.
  ClipUtil::disposeDisplayObject(*alone);
  EXPECT_TRUE(alone->bitmapData()->disposed());
  EXPECT_EQ(alone->parentObject(), holder.get());  // left where it is

  auto inner = Sprite::create();
  // Held separately because the bitmap showing these pixels is dropped from the tree.
  auto pixels = BitmapData::create(2, 2);
  inner->addChild(Bitmap::create(pixels));
  auto tree = Sprite::create();
  tree->addChild(inner);
  ClipUtil::disposeDisplayObject(*tree);
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(tree->numChildren(), 0);
  EXPECT_EQ(inner->numChildren(), 0);
}

TEST_F(ClipUtilTest, CenterIntoBox) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0);
  shape->graphics().drawRect(0, 0, 40, 20);
  ClipUtil::centerIntoBox(*shape, 100, 50);
  // Half of what the box leaves over on each axis: (100 - 40) / 2 = 30 and (50 - 20) / 2 = 15.
  EXPECT_EQ(shape->x(), 30);
  EXPECT_EQ(shape->y(), 15);
}

TEST_F(ClipUtilTest, TextLabelWithoutOptionsOnlySetsTheText) {
  withLanguage(true);
  auto f = field();
  ClipUtil::applyTextLabel(*f, "greeting");
  // Without options the placeholder stays in the text, and embedding stays off although the
  // language asks for it.
  EXPECT_EQ(f->text(), "Welcome, %s!");
  EXPECT_EQ(f->defaultTextFormat().font, "Georgia");
  EXPECT_FALSE(f->embedFonts());
}

TEST_F(ClipUtilTest, TextLabelLookupFallbackAndFormatting) {
  withLanguage(true);
  auto f = field();
  ClipUtil::applyTextLabel(*f, "greeting", ClipTextOptions{.bold = true, .chunks = {"Ann"}});
  EXPECT_EQ(f->text(), "Welcome, Ann!");
  EXPECT_EQ(f->defaultTextFormat().bold, true);
  EXPECT_EQ(f->defaultTextFormat().font, "Georgia");  // laid over the field's format
  EXPECT_TRUE(f->embedFonts());                       // the language's choice
  EXPECT_EQ(f->textColor(), 0x123456u);               // no colour given: unchanged

  // The position is passed on as the selector, and the source knows this key for selector 1.
  ClipUtil::applyTextLabel(*f, "box", ClipTextOptions{.pos = 1});
  EXPECT_EQ(f->text(), "The message");
  ClipUtil::applyTextLabel(*f, "missing_key", ClipTextOptions{.text = "Fallback"});
  EXPECT_EQ(f->text(), "Fallback");
  // With neither a known key nor a fallback the field is emptied; the earlier text does not
  // linger.
  ClipUtil::applyTextLabel(*f, "missing_key", ClipTextOptions{});
  EXPECT_EQ(f->text(), "");

  ClipUtil::applyTextLabel(*f, "", ClipTextOptions{.color = 0});
  EXPECT_EQ(f->textColor(), 0u);  // 0 is black
  ClipUtil::applyTextLabel(*f, "", ClipTextOptions{.autoSize = true, .autoSizeCenter = true});
  EXPECT_EQ(f->autoSize(), TextField::AutoSize::Center);
  // Here an explicit false overrides the language, unlike in applyButtonLabel further down.
  ClipUtil::applyTextLabel(*f, "", ClipTextOptions{.embedFonts = false});
  EXPECT_FALSE(f->embedFonts());
}

TEST_F(ClipUtilTest, ApplyTextAlwaysFormats) {
  withLanguage(false);
  auto f = field();
  f->setEmbedFonts(true);
  // No options are given, yet embedding follows the language, which applyTextLabel leaves alone in
  // that case.
  ClipUtil::applyText(*f, "Plain words");
  EXPECT_EQ(f->text(), "Plain words");
  EXPECT_FALSE(f->embedFonts());  // the language draws with the device's fonts
}

TEST_F(ClipUtilTest, WithoutALanguageFieldsEmbedAndButtonLabelsDoNot) {
  auto f = field();
  ClipUtil::applyTextLabel(*f, "greeting", ClipTextOptions{.text = "Hello"});
  EXPECT_EQ(f->text(), "Hello");
  EXPECT_TRUE(f->embedFonts());

  // Builds a separate sprite for each state with the label at index 1, behind a shape, so the
  // helper has to find the field among the children.
  auto state = [] {
    auto s = Sprite::create();
    s->addChild(Shape::create());
    s->addChild(TextField::create());
    return s;
  };
  auto button = SimpleButton::create({state(), state(), state(), nullptr});
  ClipUtil::applyButtonLabel(*button, "greeting", {.bold = true, .text = "Go"});
  // The up, over and down states have their own labels and must all change; the fourth state is
  // null and is passed over.
  for (const auto& s : {button->upState(), button->overState(), button->downState()}) {
    auto label = std::dynamic_pointer_cast<TextField>(std::dynamic_pointer_cast<Sprite>(s)->getChildAt(1));
    EXPECT_EQ(label->text(), "Go");
    EXPECT_FALSE(label->embedFonts());
    EXPECT_EQ(label->defaultTextFormat().bold, true);
  }
  withLanguage(true);
  ClipUtil::applyButtonLabel(*button, "greeting", {.embedFonts = false});
  auto up = std::dynamic_pointer_cast<TextField>(
      std::dynamic_pointer_cast<Sprite>(button->upState())->getChildAt(1));
  EXPECT_EQ(up->text(), "Welcome, %s!");
  EXPECT_TRUE(up->embedFonts());  // false is the same as absent: the language's choice
}

TEST_F(ClipUtilTest, FixTextSizeOnlyWithDeviceFonts) {
  auto f = field();
  f->setWidth(200);
  f->setHeight(10);
  f->setText("A line of text");
  withLanguage(true);
  ClipUtil::fixTextSize(*f);
  EXPECT_EQ(f->height(), 10);

  withLanguage(false);
  // A second field with the same format and text measures the natural height through auto-sizing.
  // The fixed field must end up 18 taller than that with its own auto-sizing off.
  auto probe = field();
  probe->setText("A line of text");
  probe->setAutoSize(TextField::AutoSize::Left);
  double measured = probe->height();
  ClipUtil::fixTextSize(*f);
  EXPECT_DOUBLE_EQ(f->height(), measured + 18);
  EXPECT_EQ(f->autoSize(), TextField::AutoSize::None);
}

}  // namespace
}  // namespace qv
