/*
 * Checks a slider that spends whole units from a limited stock to reach a wanted number. A unit is
 * worth 1 / ratio, currentAmount() counts the units still unspent, and result() is what the spent
 * ones yield as a whole number. The fixture lays the slider out on the UI layer and counts its
 * change notices. The tests then reach a state by setValue, by the buttons or by dragging, and
 * compare amount, result and knob position.
 */
#include "ui/controls/SliderField.h"

#include <gtest/gtest.h>

#include "platform/display/SimpleButton.h"
#include "support/render/RenderToPng.h"
#include "ui/interaction/StagedUiTest.h"

namespace qv {
namespace {

class SliderFieldTest : public test::StagedUiTest {
 protected:
  static constexpr double kX = 300;
  SliderFieldTest() { tile(0, 0, 1024, 600, 0x1B1410); }  // moves anywhere reach the UI layer
  // The place, width and change handler overwrite whatever the test's config held. grabKnob
  // depends on this, since it presses at kX and 100.
  std::shared_ptr<SliderField> slider(SliderField::Config config) {
    config.x = kX;
    config.y = 100;
    config.width = 240;
    config.change = [this](ControlEvent&) { ++changes; };
    auto made = SliderField::create(config);
    made->doLayoutTo(uiLayer());
    return made;
  }
  static SliderField::Config rated(double ratio, int amount) {
    SliderField::Config config;
    config.ratio = ratio;
    config.amount = amount;
    return config;
  }
  double knobX(const std::shared_ptr<SliderField>& s) { return s->handle()->x(); }
  // Presses the middle of the knob, in UI units.
  void grabKnob(const std::shared_ptr<SliderField>& s) {
    // The knob's x() and y() count from the slider's own origin, so the slider's place is added. 8
    // is half of the 16-unit desktop knob.
    press(kX + knobX(s) + 8, 100 + s->handle()->y() + 8);
  }
  int changes = 0;
};

TEST_F(SliderFieldTest, TheWantedResultChoosesTheFewestUnitsThatCoverIt) {
  auto s = slider(rated(0.01, 5));
  // One unit is worth 1 / 0.01 = 100. 250 needs three of them, which leaves 5 - 3 = 2 and lifts
  // the result to 300.
  s->setValue("250");
  EXPECT_EQ(s->currentAmount(), 2);
  EXPECT_EQ(s->result(), 300);
  EXPECT_EQ(s->value(), "300");
  // The knob stands on a whole coordinate with the fraction cut off. That is why the cast compares
  // exactly, while the 3/5 proportion below needs a tolerance of 1.
  EXPECT_DOUBLE_EQ(knobX(s), static_cast<int>(s->leftStop() + s->pixelsPerUnit() * 3));
  EXPECT_NEAR(knobX(s) - s->leftStop(), (s->rightStop() - s->leftStop()) * 3 / 5, 1);
  EXPECT_EQ(changes, 0);  // set by code
}

struct ValueCase {
  const char* text;
  int currentAmount;
  int result;
};

TEST_F(SliderFieldTest, ValuesAreClampedToTheUnitsAvailable) {
  auto s = slider(rated(0.4, 4));  // a unit is worth 2.5
  // Four units reach 10 at most. The text is cut to a whole number before units are counted: "5.9"
  // becomes 5, which two units cover exactly, while "6" needs three, worth 7.5 and cut to 7. Text
  // that is no number counts as 0.
  for (const ValueCase& c : {ValueCase{"99999", 0, 10}, ValueCase{"-50", 4, 0}, ValueCase{"nonsense", 4, 0},
                             ValueCase{"5.9", 2, 5}, ValueCase{"6", 1, 7}}) {
    s->setValue(c.text);
    EXPECT_EQ(s->currentAmount(), c.currentAmount) << c.text;
    EXPECT_EQ(s->result(), c.result) << c.text;
  }
}

TEST_F(SliderFieldTest, WithoutARateItHoldsTheNumberUntilTheRateArrives) {
  SliderField::Config config;
  config.amount = 5;
  auto s = slider(config);
  double home = knobX(s);
  s->setValue("120");
  EXPECT_EQ(s->value(), "120");
  EXPECT_EQ(s->currentAmount(), 5);
  EXPECT_DOUBLE_EQ(knobX(s), home);
  s->setRatio(-1);  // refused
  EXPECT_EQ(s->currentAmount(), 5);
  // The held 120 is now turned into units: two of 100 cover it, so 3 of 5 remain and the value
  // becomes 200.
  s->setRatio(0.01);
  EXPECT_EQ(s->currentAmount(), 3);
  EXPECT_EQ(s->result(), 200);
  EXPECT_GT(knobX(s), home);
}

TEST_F(SliderFieldTest, ButtonsStepOneUnitAndRefuseAtTheEnds) {
  auto s = slider(rated(0.4, 2));
  auto plus = [&] {
    MouseEvent click(MouseEvent::kClick, true);
    s->incrementButton()->dispatchEvent(click);
  };
  auto minus = [&] {
    MouseEvent click(MouseEvent::kClick, true);
    s->decrementButton()->dispatchEvent(click);
  };
  minus();
  EXPECT_EQ(changes, 0);
  plus();
  plus();
  EXPECT_EQ(s->result(), 4);  // 2.5 cut to 2, then 4.5 cut to 4
  EXPECT_EQ(s->currentAmount(), 0);
  EXPECT_EQ(changes, 2);
  plus();
  EXPECT_EQ(changes, 2);
  EXPECT_DOUBLE_EQ(knobX(s), static_cast<int>(s->rightStop()));
  // A step back starts from the cut result, not from 5: 4 - 2.5 = 1.5, cut to 1.
  minus();
  EXPECT_EQ(s->currentAmount(), 1);
  EXPECT_EQ(s->result(), 1);
  EXPECT_EQ(changes, 3);
}

TEST_F(SliderFieldTest, DraggingMovesInWholeUnitsAndStopsAtBothEnds) {
  auto s = slider(rated(0.01, 5));
  grabKnob(s);
  EXPECT_TRUE(s->dragging());
  // Taken before the first move, because knobX changes during the drag while the later positions
  // are measured from the grab point.
  double startX = kX + knobX(s) + 8;
  moveTo(startX + s->pixelsPerUnit() * 2 + 3, 120);
  EXPECT_EQ(s->result(), 300);  // a little past two units needs the third
  EXPECT_EQ(s->currentAmount(), 2);
  moveTo(startX + 400, 120);
  EXPECT_EQ(s->result(), 500);
  EXPECT_EQ(s->currentAmount(), 0);
  moveTo(startX - 250, 120);
  EXPECT_EQ(s->result(), 0);
  EXPECT_DOUBLE_EQ(knobX(s), static_cast<int>(s->leftStop()));
  int moves = changes;
  moveTo(startX - 260, 120);  // nothing changes, the notice comes all the same
  EXPECT_EQ(changes, moves + 1);
  release(startX - 260, 120);
  EXPECT_FALSE(s->dragging());
  moveTo(startX + 400, 120);
  EXPECT_EQ(s->result(), 0);
}

TEST_F(SliderFieldTest, NoUnitsAvailableGivesZeroAndNeverDividesByZero) {
  SliderField::Config config = rated(0.01, 0);
  auto s = slider(config);
  EXPECT_EQ(s->pixelsPerUnit(), 0);
  EXPECT_DOUBLE_EQ(knobX(s), static_cast<int>(s->leftStop()));
  // With an empty stock a plus click is refused like one at the right end, so no notice is raised.
  MouseEvent click(MouseEvent::kClick, true);
  s->incrementButton()->dispatchEvent(click);
  EXPECT_EQ(changes, 0);
  grabKnob(s);
  moveTo(400, 120);
  EXPECT_EQ(s->value(), "0");
  EXPECT_EQ(s->currentAmount(), 0);
  EXPECT_DOUBLE_EQ(knobX(s), static_cast<int>(s->leftStop()));
}

TEST_F(SliderFieldTest, LayoutSizesTheKnobAndButtonsAndPutsThePlusAtTheEnd) {
  for (bool desktop : {true, false}) {
    context().mutableDevice().setDesktop(desktop);
    auto s = slider(rated(0.01, 5));
    double side = desktop ? 16 : 32;
    for (const auto& part : {s->incrementButton(), s->decrementButton(), s->handle()}) {
      EXPECT_NEAR(part->width(), side, 0.01);
      EXPECT_NEAR(part->height(), side, 0.01);
    }
    // With the 18-unit gap the plus stands at 240 - 16 - 18 = 206 on desktops and at 240 - 32 - 18
    // = 174 otherwise.
    EXPECT_DOUBLE_EQ(s->incrementButton()->x(), 240 - side - 18);
    s->setValue("300");
    if (desktop) {
      EXPECT_TRUE(test::looksLikeGolden(*s->wrapper(), "ui/golden", "slider-field",
                                        {.width = 500, .height = 64, .scale = 2, .background = 0xFF1B1410}));
    }
  }
}

}  // namespace
}  // namespace qv
