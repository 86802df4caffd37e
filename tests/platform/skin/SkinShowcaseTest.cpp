/*
 * Builds two complete screens from library skins and compares each with a stored golden image.
 * SetUp gives every test a freshly loaded library and a screen whose first child is a gradient
 * background. The tests then place skins, fill their named children and end with write(), which
 * renders the whole screen. Children added later are drawn over earlier ones, so the order of the
 * place() calls is also the stacking order.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// Two screens put together from the skins alone, to judge them side by side as a player would see
// them: a lobby window with tabs, a parchment page, controls and a bubble, and a message box over
// the dimmed screen. Written to build/screens/skins/Showcase-*.png.
class SkinShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto result = SkinLibrary::loadDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the library
    // unchecked. The first error is read only when the assertion fails.
    ASSERT_TRUE(result.library) << result.errors.front();
    library = result.library;
    screen = Sprite::create();
    auto background = Shape::create();
    Graphics& g = background->graphics();
    // The gradient box is centred on the screen: -188 + 1400 / 2 = 512 and -200 + 1000 / 2 = 300,
    // half of 1024 by 600.
    g.beginGradientFill(GradientType::Radial, {0x4a3522, 0x231710, 0x0d0a08}, {1, 1, 1}, {0, 150, 255},
                        Matrix::gradientBox(1400, 1000, 0, -188, -200));
    g.drawRect(0, 0, kWidth, kHeight);
    g.endFill();
    screen->addChild(background);
  }

  // Without a parent the object goes on the screen, above everything placed so far. The returned
  // handle is for later sizing and text.
  DisplayObjectPtr place(const std::string& skin, double x, double y,
                         DisplayObjectContainer* parent = nullptr) {
    auto object = library->instantiate(skin);
    object->setPosition(x, y);
    (parent ? parent : screen.get())->addChild(object);
    return object;
  }
  // The object must be a container. T has to match the real type of the named child, as the lookup
  // is typed.
  template <class T>
  std::shared_ptr<T> child(const DisplayObjectPtr& object, const std::string& name) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(object)->getChild<T>(name);
  }
  void setText(const DisplayObjectPtr& object, const std::string& name, const std::string& text) {
    child<TextField>(object, name)->setText(text);
  }
  // Each state of a simple button is a display tree of its own, so the text is written three
  // times, or the label would change back on hover or press. The text field must be the second
  // child of each state.
  static void setLabel(const DisplayObjectPtr& button, const std::string& text) {
    auto simple = std::dynamic_pointer_cast<SimpleButton>(button);
    for (const auto& state : {simple->upState(), simple->overState(), simple->downState()})
      std::dynamic_pointer_cast<TextField>(
          std::dynamic_pointer_cast<DisplayObjectContainer>(state)->getChildAt(1))
          ->setText(text);
  }
  // The format is set before the text so that the text takes it on. A wrapWidth of 0 leaves a
  // single line, while a positive one fixes the width and lets the text wrap.
  std::shared_ptr<TextField> addText(const std::string& text, const TextFormat& format, double x, double y,
                                     double wrapWidth = 0) {
    auto field = TextField::create();
    field->setDefaultTextFormat(format);
    if (wrapWidth > 0) {
      field->setMultiline(true);
      field->setWordWrap(true);
      field->setWidth(wrapWidth);
    }
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    field->setPosition(x, y);
    screen->addChild(field);
    return field;
  }
  void write(const std::string& name) {
    EXPECT_TRUE(
        test::looksLikeGolden(*screen, "platform/skin/golden", name, {.width = kWidth, .height = kHeight}));
  }

  // Shared by the background, the dimming overlay and the rendered image, so the three stay the
  // same size.
  static constexpr int kWidth = 1024, kHeight = 600;
  std::shared_ptr<SkinLibrary> library;
  std::shared_ptr<Sprite> screen;
};

TEST_F(SkinShowcaseTest, LobbyWindow) {
  auto frame = place("DarkWindowFrame", 8, 20);
  // Leaves equal margins at the sides: 8 + 1008 = 1016, which is 8 short of 1024.
  frame->setWidth(1008);
  frame->setHeight(566);
  auto header = place("WindowHeader", 24, 34);
  child<DisplayObject>(header, "bgr")->setWidth(976);  // as the header's size pass does
  setText(header, "header", "Collection");
  setText(header, "description", "Build a deck of 30 cards for your hero");
  auto headerTitle = child<TextField>(header, "header");
  // The title's width is read after its text is set, so the description starts 12 pixels behind
  // the actual title.
  child<TextField>(header, "description")->setX(headerTitle->x() + headerTitle->width() + 12);

  const char* tabs[] = {"Heroes", "Decks", "Cards", "Combos"};
  for (int i = 0; i < 4; ++i) {
    // Tabs are 44 apart, at y = 96, 140, 184 and 228.
    auto tab = place("TabbedWindowTab", 24, 96 + i * 44.0);
    auto clip = std::dynamic_pointer_cast<MovieClip>(tab);
    // Only "Decks" moves to the second frame; the other tabs stay on the frame they were created
    // with. The frame is chosen before the heading is set, while the Back button below does it in
    // the reverse order.
    if (i == 1) clip->gotoAndStop(2);
    setText(tab, "heading", tabs[i]);
  }

  // The page covers x 168 to 688 and y 96 to 396. The fields below are children of the screen, not
  // of the page, so moving the page does not move them.
  auto page = place("ParchmentPanel", 168, 96);
  page->setWidth(520);
  page->setHeight(300);
  addText("The Ember Vanguard", {.font = "Georgia", .size = 22, .color = 0x281705, .bold = true}, 192, 114);
  addText(
      "A warband of orc berserkers and fire shamans. Strike first, burn the enemy's hand and "
      "finish with the Crown of Cinders before the elves can heal.",
      {.font = "Verdana", .size = 14, .color = 0x3b2819}, 192, 150, 470);
  place("Divider", 300, 240);
  auto name = place("TypeField", 192, 270);
  setText(name, "valueField", "Ember Vanguard");
  auto race = place("ComboField", 448, 270);
  race->setWidth(220);
  setText(race, "displayField", "Orc");
  auto check = place("CheckField", 192, 318);
  setText(check, "label", "Use as default deck");
  child<TextField>(check, "label")->setTextColor(0x281705);  // a dark label on parchment
  auto slider = place("SliderField", 440, 316);
  slider->setWidth(230);
  // Stands 8 pixels right of the page edge at 688 and shares its top and height.
  place("ScrollerVertical", 696, 96)->setHeight(300);

  // Ends at 722 + 278 = 1000, level with the header background at 24 + 976. The bars inside span
  // 744 to 978, a margin of 22 on both sides.
  auto stats = place("DarkPanel", 722, 96);
  stats->setWidth(278);
  stats->setHeight(300);
  addText("1 240", {.font = "Diamond Gothic", .size = 34, .color = 0xF3D283, .bold = true}, 744, 116);
  addText("deck power", {.font = "Verdana", .size = 13, .color = 0xDFC081}, 746, 160);
  auto health = place("ProgressField", 744, 196);
  health->setWidth(234);
  auto experience = place("ExperienceBar", 744, 236);
  experience->setWidth(234);
  auto count = place("IncrementField", 744, 268);
  setText(count, "label", "Copies: 2");
  place("InfoButton", 956, 112);

  place("WindowHugeButton", 402, 420);
  auto save = place("WindowButton", 206, 428);
  setText(save, "heading", "Save deck");
  auto back = place("WindowButton", 24, 500);
  setText(back, "heading", "Back");
  std::dynamic_pointer_cast<MovieClip>(back)->gotoAndStop(2);

  auto popup = place("InfoPopup", 640, 410);
  setText(popup, "header", "Crown of Cinders");
  setText(popup, "content",
          "A legendary finisher: deals 8 damage to the enemy hero and burns two cards in hand.");
  auto arrowSetup = child<DisplayObjectContainer>(popup, "arrowSetup");
  auto borderSetup = child<DisplayObjectContainer>(popup, "borderSetup");
  // Both layers hold an arrow of their own, so both must be turned and moved alike or the two
  // shapes would come apart.
  for (const auto& layer : {arrowSetup, borderSetup}) {
    auto arrow = layer->getChildByName("arrow");
    arrow->setRotation(180);
    arrow->setPosition(8, 40);
  }
  // The arrow offset is in the popup's own coordinates, so (8, 40) shrinks to (6.4, 32) on the
  // screen.
  popup->setScale(0.8);
  popup->setPosition(636, 430);
  auto tip = place("ToolTip", 30, 290);
  setText(tip, "content", "Your saved decks");
  write("Showcase-Lobby");
}

TEST_F(SkinShowcaseTest, MessageBoxOverTheDimmedScreen) {
  auto page = place("ParchmentPanel", 60, 60);
  page->setWidth(904);
  page->setHeight(480);
  place("WindowHugeButton", 402, 470);
  // Added after the page and its button, which it dims, and before the two windows, which stay
  // bright. It runs from -5 to 1029 across and -5 to 605 down, so no undimmed strip is left at the
  // edges.
  auto overlay = place("DimmingOverlay", -5, -5);
  overlay->setWidth(kWidth + 10);
  overlay->setHeight(kHeight + 10);
  overlay->setAlpha(0.8);
  auto box = place("AlertWindow", 322, 180);
  setText(box, "heading", "Victory!");
  setText(box, "message", "You won 120 gold and a rare card. Your hero reached level 7.");
  // These are simple buttons with a text per state, unlike the window buttons of the lobby, whose
  // single heading setText can reach.
  setLabel(child<SimpleButton>(box, "ok"), "Collect");
  setLabel(child<SimpleButton>(box, "cancel"), "Later");
  auto progress = place("ProgressWindow", 341, 420);
  setText(progress, "heading", "Saving the reward ...");
  auto bar = child<MovieClip>(progress, "progressBar");
  // Shows the bar partly filled by scaling the fill to 65% of its width.
  bar->getChildByName("fill")->setScaleX(0.65);
  write("Showcase-Alert");
}

}  // namespace
}  // namespace qv
