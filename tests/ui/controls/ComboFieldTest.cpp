/*
 * Drives a combo field both through its methods and through real pointer presses on the stage, and
 * compares its selection, its shown label and the state of its list. Selecting in code is silent,
 * while picking a row with the pointer raises a change. Only one combo can be open at a time, and
 * that one is kept in a static, so the fixture disposes of the combos it made after each test.
 */
#include "ui/controls/ComboField.h"

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/controls/ControlTest.h"
#include "ui/scroll/ComboFieldList.h"
#include "ui/scroll/ComboFieldOption.h"

namespace qv {
namespace {

// The order matters: tests refer to these rows by index, with elf at 0, human at 1 and orc at 2.
const Json kRaces = Json::array({{{"value", "elf"}, {"label", "Elf"}},
                                 {{"value", "human"}, {"label", "Human"}},
                                 {{"value", "orc"}, {"label", "Orc"}}});

// Joins each row's index with its label, as in "0 Human", so one comparison covers both the order
// of the rows and their renumbering after a removal.
std::vector<std::string> labelsOf(const ComboField& combo) {
  std::vector<std::string> labels;
  for (const auto& option : combo.options())
    labels.push_back(std::to_string(option->index()) + " " + option->label());
  return labels;
}

class ComboFieldTest : public test::ControlTest {
 protected:
  // The width is forced to 200 and the options default to the three races. An empty array counts
  // as given and is kept, which the test for an empty combo relies on.
  std::shared_ptr<ComboField> combo(ComboField::Config config = {}) {
    config.width = 200;
    if (!config.options) config.options = kRaces;
    auto made = ComboField::create(config);
    made->doLayoutTo(uiLayer());
    combos_.push_back(made);
    return made;
  }
  void TearDown() override {
    // A combo may already have been disposed of by its test, so dispose has to bear a second call.
    // It also keeps an open combo from lingering in the static into the next test.
    for (auto& made : combos_) made->dispose();
  }
  // Being rendered is not enough, as a closed list may be kept and only hidden. It must also be
  // visible and hang on the UI layer itself.
  bool listShown(const ComboField& combo) {
    auto visual = combo.list()->visual();
    return combo.list()->rendered() && visual->visible() && visual->parent() == uiLayer();
  }
  // A press and release on a row of the open list, and the frame that handles the release.
  void pick(const ComboField& combo, int index) {
    auto row = combo.list()->getOptionByIndex(index);
    // The point is 20 in from the row's left edge and halfway down, converted from the row's own
    // coordinates to the stage's, which the pointer calls expect.
    auto at = row->graphic()->localToGlobal({20, row->height() / 2});
    stage().pointerMove(at.x, at.y);
    stage().pointerDown(at.x, at.y);
    stage().pointerUp(at.x, at.y);
    advanceMs(17);
  }
  std::vector<std::shared_ptr<ComboField>> combos_;
};

TEST_F(ComboFieldTest, OptionsSelectTheFirstRowWithoutAChange) {
  int changes = 0;
  ComboField::Config config;
  config.change = [&](ControlEvent&) { ++changes; };
  auto races = combo(config);
  EXPECT_EQ(races->selectedIndex(), 0);
  EXPECT_EQ(races->value(), "elf");
  EXPECT_EQ(races->optionLabel(), "Elf");
  // The three setters choose by value, by index and by label, moving the selection from 0 to 2, to
  // 1 and back to 2.
  races->setValue("orc");
  races->setSelectedIndex(1);
  races->setSelectedOptionLabel("Orc");
  EXPECT_EQ(races->value(), "orc");
  EXPECT_EQ(races->selectedIndex(), 2);
  races->setValue("dwarf");
  // Valid indexes run from 0 to 2, so 7 names no row. Unknown values and labels are ignored in the
  // same way.
  races->setSelectedIndex(7);
  races->setSelectedOptionLabel("Dwarf");
  EXPECT_EQ(races->value(), "orc") << "a choice with no row changes nothing";
  EXPECT_EQ(changes, 0) << "selecting in code raises nothing";
}

TEST_F(ComboFieldTest, AConfiguredValueChoosesAmongTheConfiguredOptionsThroughTheMapping) {
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = "id", .label = "name"};
  // The ids are numbers in the JSON but are handled as text: the configured "9" finds the row with
  // id 9, and value() returns "3" for the first row.
  config.options = Json::array({{{"id", 3}, {"name", "Forest"}}, {{"id", 9}, {"name", "Dunes"}}});
  config.value = "9";
  auto maps = combo(config);
  EXPECT_EQ(maps->selectedIndex(), 1);
  EXPECT_EQ(maps->optionLabel(), "Dunes");
  EXPECT_TRUE(maps->hasOption("3"));
  EXPECT_EQ(maps->options().front()->value(), "3");
  EXPECT_EQ(maps->options().front()->label(), "Forest");
}

TEST_F(ComboFieldTest, EmptyingAndRemovingOptions) {
  auto races = combo();
  races->setValue("human");
  // Human stood at index 1 and moves up to 0 when elf goes, and the selection moves along with it.
  races->removeOption("elf");
  EXPECT_EQ(races->selectedIndex(), 0) << "the selection follows its row";
  EXPECT_EQ(labelsOf(*races), (std::vector<std::string>{"0 Human", "1 Orc"}));
  // Now the selected row itself goes. The index drops to -1, but value and label are not reset, so
  // a caller can't take a filled value as proof of a selected row.
  races->removeOption("human");
  EXPECT_EQ(races->selectedIndex(), -1);
  EXPECT_EQ(races->value(), "human") << "value and label stay";
  EXPECT_EQ(races->optionLabel(), "Human");
  races->addOptions(Json::array({{{"value", "elf"}, {"label", "Elf"}}}));
  EXPECT_EQ(races->options().size(), 2u);
  // Dwarf is not in the list. An unknown value is skipped and doesn't stop the others from being
  // removed.
  races->removeOptions({"orc", "elf", "dwarf"});
  EXPECT_TRUE(races->options().empty());
  races->setOptions(kRaces);
  // The list is filled first so that there is a selection to lose. Unlike removing rows, setting
  // an empty list does wipe the label.
  races->setOptions(Json::array());
  EXPECT_EQ(races->optionLabel(), "") << "an empty list clears the shown label";
  EXPECT_EQ(races->selectedIndex(), -1);
}

TEST_F(ComboFieldTest, APressOnTheBoxOrTheArrowTogglesTheListAndGoesNoFurther) {
  auto races = combo();
  int stagePresses = 0;
  // Counts the presses that get through to the stage. It stays at 0 because the combo stops them;
  // otherwise the same press that opens the list could count as a press elsewhere and close it.
  auto watch = stage().on(MouseEvent::kMouseDown, [&](MouseEvent&) { ++stagePresses; });
  pressOn(*races->displayField());
  EXPECT_TRUE(races->dropped());
  EXPECT_EQ(ComboField::currentExpandedCombo(), races);
  EXPECT_TRUE(listShown(*races));
  // The pointer is released first, so that the next press is a new one.
  stage().pointerUp(0, 0);
  pressOn(*races->dropButton());
  EXPECT_FALSE(races->dropped());
  EXPECT_EQ(ComboField::currentExpandedCombo(), nullptr);
  EXPECT_EQ(stagePresses, 0);
}

TEST_F(ComboFieldTest, OpeningASecondComboClosesTheFirst) {
  auto first = combo();
  ComboField::Config lower;
  // Moves the second combo down so that the two don't share a place.
  lower.y = 60;
  auto second = combo(lower);
  first->openList();
  second->openList();
  EXPECT_FALSE(first->dropped());
  EXPECT_TRUE(second->dropped());
  EXPECT_EQ(ComboField::currentExpandedCombo(), second);
  second->dispose();
  EXPECT_EQ(ComboField::currentExpandedCombo(), nullptr) << "a destroyed open combo clears it";
}

TEST_F(ComboFieldTest, AnEmptyOrDisabledComboDoesNotOpen) {
  ComboField::Config empty;
  empty.options = Json::array();
  auto none = combo(empty);
  none->openList();
  EXPECT_FALSE(none->dropped());
  auto races = combo();
  // Disabling after creation must block the pointer as well, so this goes through a press and not
  // through openList.
  races->setDisabled(true);
  pressOn(*races->dropButton());
  EXPECT_FALSE(races->dropped());
}

TEST_F(ComboFieldTest, TheListIsPlacedUnderTheBox) {
  auto races = combo();
  EXPECT_DOUBLE_EQ(races->optionHeight(), 22);
  // The list spans the text box and the arrow, plus 4, and begins at the left edge of the box.
  EXPECT_DOUBLE_EQ(races->listWidth(), races->displayField()->width() + races->dropButton()->width() + 4);
  EXPECT_DOUBLE_EQ(races->listOffsetX(), races->displayField()->x());
  auto frame = races->skin()->getChildByName("bgr");
  EXPECT_DOUBLE_EQ(races->listOffsetY(), frame->y() + frame->height());
  // The arrow is a square at the right end, keeping the gap it has in the drawn skin.
  EXPECT_NEAR(races->dropButton()->width(), 16, 0.01);
  EXPECT_NEAR(races->displayField()->x() + races->displayField()->width(), races->dropButton()->x(), 0.01);
  // The same combo now reports rows twice as high, 44 for 22, so the height is worked out from the
  // device on each call and not stored at creation.
  context().mutableDevice().setDesktop(false);
  EXPECT_DOUBLE_EQ(races->optionHeight(), 44);
}

TEST_F(ComboFieldTest, PickingAnotherRowChangesOnceAndPickingTheChosenOneOnlyCloses) {
  int changes = 0;
  ComboField::Config config;
  config.change = [&](ControlEvent&) { ++changes; };
  auto races = combo(config);
  races->openList();
  ASSERT_TRUE(listShown(*races));
  EXPECT_EQ(races->list()->visual()->parent(), uiLayer()) << "the list is on the UI layer";
  pick(*races, 2);
  EXPECT_EQ(races->value(), "orc");
  EXPECT_EQ(races->optionLabel(), "Orc");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(races->dropped());
  EXPECT_FALSE(races->list()->visual()->visible());
  races->openList();
  // Row 2 is already chosen, so this pick closes the list and leaves the count at 1.
  pick(*races, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(races->dropped());
}

TEST_F(ComboFieldTest, APressElsewhereClosesTheOpenList) {
  auto races = combo();
  pressOn(*races->dropButton());
  stage().pointerUp(0, 0);
  EXPECT_TRUE(races->dropped());
  // This point is inside the 1024 by 600 stage but far from the 200 wide combo and its list, so
  // the press lands on neither.
  stage().pointerDown(900, 550);
  EXPECT_FALSE(races->dropped());
  EXPECT_FALSE(listShown(*races));
}

}  // namespace
}  // namespace qv
