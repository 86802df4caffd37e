// The small controls: increment, label, progress, check and button fields, and the sliding bar.
#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "ui/button/CheckConfirmButton.h"
#include "ui/controls/Bar.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ControlTest.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/LabelField.h"
#include "ui/controls/ProgressField.h"
#include "ui/controls/TypeFieldWithButton.h"

namespace qv {
namespace {

class FieldControlsTest : public test::ControlTest {
 protected:
  // Lays the control out, keeps it for disposal in TearDown and hands it back with its own type,
  // so a test can create and lay out in one expression.
  template <class T>
  std::shared_ptr<T> laidOut(std::shared_ptr<T> control) {
    control->doLayoutTo(uiLayer());
    controls_.push_back(control);
    return control;
  }
  // Overrides width, value and label and leaves bounds, step and the disabled flag to the caller.
  // A null changes means that no handler is attached; otherwise the counter must live as long as
  // the field can fire.
  std::shared_ptr<IncrementField> increment(IncrementField::Config config, std::string value, int* changes) {
    config.width = 160;
    config.value = std::move(value);
    config.label = "Music";
    if (changes) config.change = [changes](ControlEvent&) { ++*changes; };
    return laidOut(IncrementField::create(config));
  }
  void TearDown() override {
    for (auto& control : controls_) control->dispose();
  }
  std::vector<std::shared_ptr<Control>> controls_;
};

TEST_F(FieldControlsTest, IncrementStepsStayInsideTheirBoundsBeforeTheStep) {
  // Bounds left empty mean no limit on that side. A step of 0 acts as a step of 1, as in the row
  // that goes from 10 to 9.
  struct Case {
    std::optional<double> min, max;
    double step;
    std::string start;
    bool plus;
    std::string after;
    int changes;
  };
  const std::vector<Case> cases = {
      {0, 10, 0, "10", true, "10", 0},       // at max: nothing, nothing fired
      {0, 10, 0, "10", false, "9", 1},       // minus from max
      {0, 10, 0, "0", false, "0", 0},        // at min
      {0, 10, 2, "9", true, "11", 1},        // the bound is tested before the step
      {0, 10, 2, "11", true, "11", 0},       // and then stops
      {{}, {}, 0, "-3", false, "-4", 1},     // no bounds
      {0.1, 1, 0.1, "0.2", true, "0.3", 1},  // decimals of the step
      {0.1, 1, 0.25, "0.5", false, "0.25", 1}, {0, 5, 0.5, "1", true, "1.5", 1},
  };
  // The bound is compared with the value before the step and not with the result. With a maximum
  // of 10 and a step of 2, 9 is still below the bound and becomes 11; from 11 the next press does
  // nothing and fires nothing.
  for (const Case& c : cases) {
    int changes = 0;
    IncrementField::Config config;
    config.min = c.min;
    config.max = c.max;
    config.step = c.step;
    auto field = increment(config, c.start, &changes);
    clickOn(c.plus ? *field->incrementButton() : *field->decrementButton());
    EXPECT_EQ(field->value(), c.after) << c.start << (c.plus ? " plus " : " minus ") << c.step;
    EXPECT_EQ(changes, c.changes) << c.start;
    // Disposed of within the loop, because the handler points at this round's counter and the next
    // field is laid out in the same place, where it has to receive the clicks. TearDown will
    // dispose of it once more.
    field->dispose();
  }
}

TEST_F(FieldControlsTest, IncrementShowsTheLabelAndTheValue) {
  auto field = increment({}, "5", nullptr);
  EXPECT_EQ(field->valueText()->text(), "Music: 5");
  field->setLabel("Effects");
  field->setValue("7");
  EXPECT_EQ(field->valueText()->text(), "Effects: 7");
  // precisionOf counts the decimals of a step, whatever its sign, and formatNumber rounds to that
  // many. This hides binary remainders: 0.1 + 0.2 is slightly more than 0.3 as a double, yet it
  // shows as "0.3".
  EXPECT_EQ(IncrementField::precisionOf(0.1), 1);
  EXPECT_EQ(IncrementField::precisionOf(0.25), 2);
  EXPECT_EQ(IncrementField::precisionOf(-0.5), 1);
  EXPECT_EQ(IncrementField::precisionOf(2), 0);
  EXPECT_EQ(IncrementField::formatNumber(0.1 + 0.2, 1), "0.3");
  EXPECT_EQ(IncrementField::formatNumber(12, 0), "12");
  // Layout: squares of 16, the plus 18 from the right, the value text between the two.
  EXPECT_NEAR(field->incrementButton()->width(), 16, 0.01);
  // That is 160 - 16 - 18 = 126 from the left.
  EXPECT_NEAR(field->incrementButton()->x(), 160 - 16 - 18, 0.01);
  EXPECT_NEAR(field->valueText()->x(), field->decrementButton()->x() + 16, 0.01);
  EXPECT_NEAR(field->valueText()->x() + field->valueText()->width(), field->incrementButton()->x(), 0.01);
}

TEST_F(FieldControlsTest, ADisabledIncrementFieldTakesNoPressUntilAButtonIsEnabled) {
  int changes = 0;
  IncrementField::Config config;
  config.disabled = true;
  auto field = increment(config, "5", &changes);
  EXPECT_DOUBLE_EQ(field->incrementButton()->alpha(), 0.3);
  EXPECT_DOUBLE_EQ(field->decrementButton()->alpha(), 0.3);
  EXPECT_FALSE(field->incrementButton()->enabled());
  clickOn(*field->incrementButton());
  clickOn(*field->decrementButton());
  EXPECT_EQ(field->value(), "5");
  // Enables the plus button alone. The minus stays faded and dead, so of the two clicks below only
  // the first counts: 5 becomes 6, with one change.
  field->setDisabledIncrement(false);
  EXPECT_DOUBLE_EQ(field->incrementButton()->alpha(), 1);
  EXPECT_DOUBLE_EQ(field->decrementButton()->alpha(), 0.3);
  clickOn(*field->incrementButton());
  clickOn(*field->decrementButton());
  EXPECT_EQ(field->value(), "6");
  EXPECT_EQ(changes, 1);
}

TEST_F(FieldControlsTest, ALabelFieldShowsItsValueWithEqualMargins) {
  LabelField::Config config;
  config.width = 200;
  config.value = "Level 12";
  auto field = laidOut(LabelField::create(config));
  auto text = field->skin()->getChild<TextField>("label");
  EXPECT_EQ(text->text(), "Level 12");
  // The right margin is made equal to the left one, so the text's width is the field's less twice
  // its x.
  EXPECT_NEAR(text->width(), 200 - 2 * text->x(), 0.01);
  field->setValue("");
  EXPECT_EQ(text->text(), "");
}

TEST_F(FieldControlsTest, AProgressFieldTweensItsFillToTheShareOfItsSpan) {
  ProgressField::Config config;
  config.width = 234;
  config.max = 1000;
  auto bar = laidOut(ProgressField::create(config));
  // The drawn ends of the bar take 34 of the 234, which leaves 200 for the fill. Every share below
  // is measured against this 200.
  EXPECT_DOUBLE_EQ(bar->fullWidth(), 200);
  bar->setValue("500");
  EXPECT_TRUE(bar->tweens()->running());
  // Half of the span means a target of 500 / 1000 * 200 = 100. After 250 ms the fill is still on
  // its way, and after 550 ms in total the tween has ended.
  advanceMs(250);
  EXPECT_GT(bar->fill()->width(), 0);
  EXPECT_LT(bar->fill()->width(), 100);
  advanceMs(300);
  EXPECT_NEAR(bar->fill()->width(), 100, 0.01);
  EXPECT_FALSE(bar->tweens()->running());
  bar->setValue("500");
  EXPECT_FALSE(bar->tweens()->running()) << "the same value starts no second tween";
  // Twice the maximum would give 400, but the share is capped at the whole, so the fill stops at
  // 200.
  bar->setValue("2000");
  advanceMs(600);
  EXPECT_NEAR(bar->fill()->width(), 200, 0.01) << "never beyond the full width";
  // Every layout fills again from empty.
  bar->doLayout();
  EXPECT_FALSE(bar->fill()->visible()) << "an empty fill is hidden";
  // The target is known at once although the fill starts at nothing, so the value has survived the
  // new layout and only the animation runs again.
  EXPECT_DOUBLE_EQ(bar->targetWidth(), 200);
  advanceMs(600);
  auto frame = bar->skin()->getChildByName("bgr");
  // The fill is 6 lower than its frame.
  EXPECT_NEAR(bar->fill()->height(), frame->height() - 6, 0.01);
}

TEST_F(FieldControlsTest, ACheckFieldTogglesOnItsSensorAndFiresOnce) {
  int changes = 0;
  CheckField::Config config;
  config.width = 220;
  config.checked = true;
  config.label = "Remember me";
  // The handler runs after the flip: the field starts checked, so by the time the event arrives
  // checked() is already false.
  config.change = [&](ControlEvent& event) {
    ++changes;
    EXPECT_FALSE(event.controlAs<CheckField>()->checked());
  };
  auto check = laidOut(CheckField::create(config));
  // Frame 1 of the checker shows the checked state and frame 2 the unchecked one.
  EXPECT_EQ(check->checker()->currentFrame(), 1);
  clickOn(*check->sensor());
  EXPECT_FALSE(check->checked());
  EXPECT_EQ(check->checker()->currentFrame(), 2);
  EXPECT_EQ(changes, 1);
  check->setChecked(true);
  EXPECT_EQ(changes, 1) << "set in code: nothing fired";
  // Without a frame the sensor is the checker's square; the label stands 4 to its right.
  EXPECT_NEAR(check->sensor()->width(), 16, 0.01);
  EXPECT_NEAR(check->checker()->width(), 16, 0.01);
  EXPECT_NEAR(check->labelField()->x(), check->checker()->x() + 16 + 4, 0.01);
}

TEST_F(FieldControlsTest, ACheckFieldLabelLinkFiresHtmlLink) {
  std::vector<std::string> links;
  CheckField::Config config;
  config.width = 300;
  config.htmlLabel = "I accept the <a href=\"event:terms\">terms of use</a>";
  // The link's text comes as the second argument, hence at(1). It is the part of the href after
  // "event:", here "terms".
  config.events = {{"htmlLink", {Callback([&](const Args& args) { links.push_back(args.at(1).text()); })}}};
  auto check = laidOut(CheckField::create(config));
  // The link event is sent straight to the label, so this covers how it is passed on and not the
  // hit on the text. The label must accept the mouse for real presses, and following a link must
  // not toggle the box.
  TextEvent link(TextEvent::kLink, "terms");
  check->labelField()->dispatchEvent(link);
  EXPECT_EQ(links, std::vector<std::string>{"terms"});
  EXPECT_TRUE(check->labelField()->mouseEnabled());
  EXPECT_FALSE(check->checked());
}

TEST_F(FieldControlsTest, TheButtonOfATypeFieldSitsInsideItsRightEnd) {
  TypeFieldWithButton::Config config;
  config.width = 260;
  config.button = CheckConfirmButton::create({});
  auto field = laidOut(TypeFieldWithButton::create(config));
  auto button = field->button();
  EXPECT_NEAR(button->height(), 16, 0.01);
  // The button ends 18 short of the right edge, and the input is narrowed to end exactly where the
  // button begins, so typed text can't run beneath it.
  EXPECT_NEAR(button->x(), 260 - button->width() - 18, 0.01);
  EXPECT_DOUBLE_EQ(button->y(), 4);
  EXPECT_NEAR(field->valueField()->x() + field->valueField()->width(), button->x(), 0.01);
  auto graphic = std::static_pointer_cast<CheckConfirmButton>(button)->graphic();
  EXPECT_EQ(graphic->parent(), field->skin());
  // The last child is drawn on top. Any lower and the input could cover the button and take its
  // presses.
  EXPECT_EQ(field->skin()->getChildIndex(*graphic), field->skin()->numChildren() - 1) << "above the input";
}

TEST_F(FieldControlsTest, ABarSlidesItsFillAlongTheTrack) {
  auto track = Shape::create();
  // The track needs something drawn in it to have a width; its 120 is the distance the fill
  // travels.
  track->graphics().beginFill(0);
  track->graphics().drawRect(0, 0, 120, 10);
  track->setX(50);
  auto fill = Shape::create();
  Bar bar({.track = track, .bar = fill});
  // The fill keeps its size and slides in from the left: x = 50 - 120 + 120 * value / 60. Zero
  // gives -70, wholly left of the track; 30 gives -10; 60 gives 50, flush with the track. 90 is
  // past the total and is held at 50.
  const std::vector<std::pair<double, double>> cases = {{0, -70}, {30, -10}, {60, 50}, {90, 50}};
  for (auto [value, x] : cases) {
    bar.update(value, 60);
    EXPECT_DOUBLE_EQ(fill->x(), x) << value;
  }
}

}  // namespace
}  // namespace qv
