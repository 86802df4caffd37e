/*
 * Checks buttons through the graphic they wrap: the tests send mouse events to a skin and read
 * back its frame, alpha, filters and size. The two local button classes install a hand-made skin
 * and then run the configuration of their base class. The click sound and the handlers write into
 * one shared trace, which makes their order visible.
 */
#include "ui/button/Button.h"

#include <gtest/gtest.h>

#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/UiTestFixture.h"
#include "ui/button/InfoButton.h"
#include "ui/button/SquareButtonField.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"

namespace qv {
namespace {

// A two-frame skin of w × h with a heading field.
std::shared_ptr<MovieClip> handMadeSkin(double w, double h) {
  // Two frames are needed because hovering moves a button from frame 1 to frame 2.
  auto clip = MovieClip::create(2);
  auto plate = Shape::create();
  plate->graphics().beginFill(0xD9A441);
  plate->graphics().drawRect(0, 0, w, h);
  plate->graphics().endFill();
  clip->placeChild(plate, 1, 2);
  auto heading = TextField::create();
  // headingText finds the field by this name.
  heading->setName("heading");
  heading->setWidth(w);
  heading->setHeight(h);
  clip->addChild(heading);
  return clip;
}

class TestButton : public Button {
 public:
  struct Config : Button::Config {
    double w = 120;
    double h = 36;
  };
  static std::shared_ptr<TestButton> create(const Button::Config& config, double w = 120, double h = 36) {
    Config own;
    // This assignment copies only the base part of the configuration. The skin's size is not in it
    // and is set separately below.
    static_cast<Button::Config&>(own) = config;
    own.w = w;
    own.h = h;
    return make<TestButton>(own);
  }

 protected:
  void configure(const Config& config) {
    // The skin goes in first, so that the base configuration has a graphic to apply its heading,
    // alpha and frames to.
    setGraphic(handMadeSkin(config.w, config.h));
    Button::configure(config);
  }
};

class TitleButton : public SquareButtonField {
 public:
  static std::shared_ptr<TitleButton> create() { return make<TitleButton>(); }

 protected:
  void configure(const Config& config) {
    // The sides of 20 and 10 fix the proportion of two to one that the size test relies on.
    setGraphic(handMadeSkin(20, 10));
    SquareButtonField::configure(config);
  }
};

class LanguageTexts : public TextSource {
 public:
  std::string text(const std::string& key, const Json&) const override {
    return key == "battle_button" ? "To battle" : "";
  }
};

class ButtonTest : public test::UiTest {
 protected:
  ButtonTest() {
    context().setClickSound([this] { trace.events.push_back("sound"); });
  }
  static void clickOn(const std::shared_ptr<Button>& button) {
    // The click is dispatched on the graphic itself, with no pointer position or hit test. A
    // disabled button therefore has to refuse it on its own.
    MouseEvent click(MouseEvent::kClick, true);
    button->graphic()->dispatchEvent(click);
  }
  static std::string headingText(const std::shared_ptr<Button>& button) {
    return button->graphic()->getChild<TextField>("heading")->text();
  }
  test::Trace trace;
};

TEST_F(ButtonTest, ClickPlaysTheSoundFirstThenCallsTheHandlerWithTheButton) {
  std::shared_ptr<Button> received;
  Button::Config config;
  config.click = [&](const std::shared_ptr<Button>& b) {
    trace.events.push_back("handler");
    received = b;
  };
  auto button = TestButton::create(config);
  clickOn(button);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"sound", "handler"}));
  EXPECT_EQ(received, button);

  // Setting a handler replaces the earlier one instead of adding to it, so "handler" stays in the
  // trace once after two clicks.
  button->click([&](const std::shared_ptr<Button>&) { trace.events.push_back("replacement"); });
  clickOn(button);
  EXPECT_EQ(trace.events.back(), "replacement");
  EXPECT_EQ(std::count(trace.events.begin(), trace.events.end(), "handler"), 1);
}

TEST_F(ButtonTest, ADisabledButtonIsDimDeafAndSilent) {
  Button::Config config;
  config.disabled = true;
  config.click = [&](const std::shared_ptr<Button>&) { trace.events.push_back("handler"); };
  auto button = TestButton::create(config);
  EXPECT_DOUBLE_EQ(button->graphic()->alpha(), 0.3);
  EXPECT_FALSE(button->graphic()->mouseEnabled());
  clickOn(button);
  EXPECT_TRUE(trace.events.empty());
  // The handler given while the button was disabled is kept, and it works as soon as the button is
  // enabled.
  button->setDisabled(false);
  EXPECT_DOUBLE_EQ(button->graphic()->alpha(), 1);
  clickOn(button);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"sound", "handler"}));
}

TEST_F(ButtonTest, ActiveShowsOneGlowBuiltOnceAndReused) {
  auto button = TestButton::create({});
  button->setActive(true);
  ASSERT_EQ(button->graphic()->filtersView().size(), 1u);
  auto glow = std::dynamic_pointer_cast<GlowFilter>(button->graphic()->filtersView()[0]);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color(), 0xEDB24Fu);
  EXPECT_EQ(glow->blurX(), 5);
  EXPECT_EQ(glow->alpha(), 1);
  button->setActive(false);
  EXPECT_TRUE(button->graphic()->filtersView().empty());
  // Going off and on again must leave one filter; a glow added without removing the old one would
  // give two.
  button->setActive(true);
  EXPECT_EQ(button->graphic()->filtersView().size(), 1u);

  context().mutableDevice().scaleUI(800, 460);  // low-res: a wider glow
  Button::Config config;
  // On the small screen the blur doubles from 5 to 10, and the configured colour takes the place
  // of the default one.
  config.active = true;
  config.activeFilterColor = 0x2D5C9C;
  auto lowRes = TestButton::create(config);
  auto wide = std::dynamic_pointer_cast<GlowFilter>(lowRes->graphic()->filtersView().at(0));
  EXPECT_EQ(wide->blurX(), 10);
  EXPECT_EQ(wide->color(), 0x2D5C9Cu);
}

TEST_F(ButtonTest, ZeroKeysAreNotTaken) {
  Button::Config config;
  // Zero counts as not given for both keys. The glow keeps its default colour, so black cannot be
  // chosen this way, and the tab index stays at -1.
  config.activeFilterColor = 0;
  config.tabIndex = 0;
  auto button = TestButton::create(config);
  button->setActive(true);
  auto glow = std::dynamic_pointer_cast<GlowFilter>(button->graphic()->filtersView().at(0));
  EXPECT_EQ(glow->color(), Button::kDefaultActiveColor);
  EXPECT_EQ(button->graphic()->tabIndex(), -1);
}

TEST_F(ButtonTest, SizeIsTheSkinsUntilSet) {
  auto button = TestButton::create({});
  EXPECT_EQ(button->width(), 120);
  button->setWidth(200);
  EXPECT_DOUBLE_EQ(button->graphic()->width(), 200);
  EXPECT_EQ(button->width(), 200);
}

TEST_F(ButtonTest, HeadingFromALanguageKeyOrLiteral) {
  // When both are given, the heading is taken and the label is ignored. A label alone is looked up
  // as a key in the text source.
  Button::Config both;
  both.heading = "heading wins";
  both.label = "label";
  EXPECT_EQ(headingText(TestButton::create(both)), "heading wins");

  context().setTextSource(std::make_shared<LanguageTexts>());
  Button::Config keyed;
  keyed.label = "battle_button";
  EXPECT_EQ(headingText(TestButton::create(keyed)), "To battle");
}

TEST_F(ButtonTest, HoverFramesHandCursorToolTipAndTabPlace) {
  Button::Config config;
  config.toolTip = "tip_battle";
  config.tabIndex = 4;
  auto button = TestButton::create(config);
  auto skin = button->skin();
  EXPECT_EQ(skin->currentFrame(), 1);
  EXPECT_TRUE(skin->buttonMode());
  EXPECT_FALSE(skin->mouseChildren());
  EXPECT_EQ(skin->tabIndex(), 4);
  ASSERT_EQ(context().toolTips().size(), 1u);
  EXPECT_EQ(context().toolTips()[0].second, "tip_battle");
  // The tooltip list refers to the skin weakly, so being registered does not keep a skin alive.
  EXPECT_EQ(context().toolTips()[0].first.lock(), skin);

  MouseEvent over(MouseEvent::kRollOver, false);
  skin->dispatchEvent(over);
  EXPECT_EQ(skin->currentFrame(), 2);
  MouseEvent out(MouseEvent::kRollOut, false);
  skin->dispatchEvent(out);
  EXPECT_EQ(skin->currentFrame(), 1);
}

TEST_F(ButtonTest, DestroyLetsTheHandlerGo) {
  // The handler holds a copy of this pointer, so the count shows whether it still exists. It must
  // fall back to 1 on destroy, although the test goes on holding the skin.
  auto holder = std::make_shared<int>(0);
  auto button = TestButton::create({.click = [holder](const std::shared_ptr<Button>&) { ++*holder; }});
  auto skin = button->skin();
  button->destroy();
  EXPECT_EQ(holder.use_count(), 1);
  MouseEvent click(MouseEvent::kClick, true);
  skin->dispatchEvent(click);
  EXPECT_EQ(*holder, 0);
}

TEST_F(ButtonTest, SquareButtonsKeepBothSidesEqual) {
  // Whichever side is set last decides both: 40 by 40 after the width, 30 by 30 after the height.
  auto info = InfoButton::create();
  info->setWidth(40);
  EXPECT_NEAR(info->graphic()->width(), 40, 1e-9);
  EXPECT_NEAR(info->graphic()->height(), 40, 1e-9);
  info->setHeight(30);
  EXPECT_NEAR(info->graphic()->width(), 30, 1e-9);
  EXPECT_NEAR(info->graphic()->height(), 30, 1e-9);
}

TEST_F(ButtonTest, ATitleButtonTakesItsParentsHeightInTheSkinsProportions) {
  auto button = TitleButton::create();
  EXPECT_EQ(button->height(), 0);  // no parent yet
  // The padding takes 4 from the top and 4 from the bottom, so the button gets 40 - 8 = 32. In the
  // skin's proportion of 20 to 10 its width becomes 64.
  auto bar = Component::create({.width = 300, .height = 40, .padding = {4, 0}, .item = button});
  button->doSize();
  EXPECT_EQ(button->height(), 32);
  EXPECT_NEAR(button->graphic()->height(), 32, 1e-9);
  EXPECT_NEAR(button->graphic()->width(), 64, 1e-9);
}

TEST_F(ButtonTest, ADisabledWindowButtonPlaysNoSound) {
  Button::Config config;
  config.label = "Play";
  config.disabled = true;
  config.click = [&](const std::shared_ptr<Button>&) { trace.events.push_back("handler"); };
  auto button = WindowButton::create(config);
  clickOn(button);
  EXPECT_TRUE(trace.events.empty());
  // The silence is checked twice, in the trace and in the context's own count of click sounds.
  EXPECT_EQ(context().clickSounds(), 0);
}

}  // namespace
}  // namespace qv
