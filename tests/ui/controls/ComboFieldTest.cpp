#include "ui/controls/ComboField.h"

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/controls/ComboOptionList.h"
#include "ui/controls/ControlTest.h"

namespace qv {
namespace {

const std::vector<Json> kRaces = {{{"value", "elf"}, {"label", "Elf"}},
                                  {{"value", "human"}, {"label", "Human"}},
                                  {{"value", "orc"}, {"label", "Orc"}}};

class ComboFieldTest : public test::ControlTest {
 protected:
  std::shared_ptr<ComboField> combo(ComboField::Config config = {}) {
    config.width = 200;
    if (!config.options) config.options = kRaces;
    auto made = ComboField::create(config);
    made->doLayoutTo(uiLayer());
    combos_.push_back(made);
    return made;
  }
  void TearDown() override {
    for (auto& made : combos_) made->dispose();
    ComboField::setDropDownFactory(nullptr);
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
  races->setValue("orc");
  races->setSelectedIndex(1);
  races->setSelectedOptionLabel("Orc");
  EXPECT_EQ(races->value(), "orc");
  EXPECT_EQ(races->selectedIndex(), 2);
  races->setValue("dwarf");
  races->setSelectedIndex(7);
  races->setSelectedOptionLabel("Dwarf");
  EXPECT_EQ(races->value(), "orc") << "a choice with no row changes nothing";
  EXPECT_EQ(changes, 0) << "selecting in code raises nothing";
}

TEST_F(ComboFieldTest, AConfiguredValueChoosesAmongTheConfiguredOptionsThroughTheMapping) {
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = "id", .label = "name"};
  config.options = std::vector<Json>{{{"id", 3}, {"name", "Forest"}}, {{"id", 9}, {"name", "Dunes"}}};
  config.value = "9";
  auto maps = combo(config);
  EXPECT_EQ(maps->selectedIndex(), 1);
  EXPECT_EQ(maps->optionLabel(), "Dunes");
  EXPECT_TRUE(maps->hasOption("3"));
  EXPECT_EQ(maps->options().front(), (ComboOption{0, "3", "Forest"}));
}

TEST_F(ComboFieldTest, EmptyingAndRemovingOptions) {
  auto races = combo();
  races->setValue("human");
  races->removeOption("elf");
  EXPECT_EQ(races->selectedIndex(), 0) << "the selection follows its row";
  EXPECT_EQ(races->options()[0], (ComboOption{0, "human", "Human"}));
  EXPECT_EQ(races->options()[1].index, 1);
  races->removeOption("human");
  EXPECT_EQ(races->selectedIndex(), -1);
  EXPECT_EQ(races->value(), "human") << "value and label stay";
  EXPECT_EQ(races->optionLabel(), "Human");
  races->addOptions({{{"value", "elf"}, {"label", "Elf"}}});
  EXPECT_EQ(races->options().size(), 2u);
  races->removeOptions({"orc", "elf", "dwarf"});
  EXPECT_TRUE(races->options().empty());
  races->setOptions(kRaces);
  races->setOptions({});
  EXPECT_EQ(races->optionLabel(), "") << "an empty list clears the shown label";
  EXPECT_EQ(races->selectedIndex(), -1);
}

TEST_F(ComboFieldTest, APressOnTheBoxOrTheArrowTogglesTheListAndGoesNoFurther) {
  auto races = combo();
  int stagePresses = 0;
  auto watch = stage().on(MouseEvent::kMouseDown, [&](MouseEvent&) { ++stagePresses; });
  pressOn(*races->displayField());
  EXPECT_TRUE(races->dropped());
  EXPECT_EQ(ComboField::currentExpandedCombo(), races);
  EXPECT_TRUE(std::static_pointer_cast<ComboOptionList>(races->list())->shown());
  stage().pointerUp(0, 0);
  pressOn(*races->dropButton());
  EXPECT_FALSE(races->dropped());
  EXPECT_EQ(ComboField::currentExpandedCombo(), nullptr);
  EXPECT_EQ(stagePresses, 0);
}

TEST_F(ComboFieldTest, OpeningASecondComboClosesTheFirst) {
  auto first = combo();
  ComboField::Config lower;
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
  empty.options = std::vector<Json>{};
  auto none = combo(empty);
  none->openList();
  EXPECT_FALSE(none->dropped());
  auto races = combo();
  races->setDisabled(true);
  pressOn(*races->dropButton());
  EXPECT_FALSE(races->dropped());
}

TEST_F(ComboFieldTest, TheListIsPlacedUnderTheBox) {
  auto races = combo();
  EXPECT_DOUBLE_EQ(races->optionHeight(), 22);
  EXPECT_DOUBLE_EQ(races->listWidth(), races->displayField()->width() + races->dropButton()->width() + 4);
  EXPECT_DOUBLE_EQ(races->listOffsetX(), races->displayField()->x());
  auto frame = races->skin()->getChildByName("bgr");
  EXPECT_DOUBLE_EQ(races->listOffsetY(), frame->y() + frame->height());
  // The arrow is a square at the right end, keeping the gap it has in the drawn skin.
  EXPECT_NEAR(races->dropButton()->width(), 16, 0.01);
  EXPECT_NEAR(races->displayField()->x() + races->displayField()->width(), races->dropButton()->x(), 0.01);
  context().mutableDevice().setDesktop(false);
  EXPECT_DOUBLE_EQ(races->optionHeight(), 44);
}

// The drawn list plugs in through the factory; the combo drives it through the seam.
class RecordingDropDown final : public ComboDropDown {
 public:
  void setOptions(const std::vector<Json>& records) override { rows = records.size(); }
  ComboOption addOption(const Json&) override { return {static_cast<int>(rows++), "", ""}; }
  std::optional<ComboOption> removeOption(const std::string&) override { return std::nullopt; }
  bool hasOption(const std::string&) const override { return false; }
  std::optional<ComboOption> getOption(const std::string&) const override { return std::nullopt; }
  std::optional<ComboOption> getOptionByIndex(int index) const override {
    return index < static_cast<int>(rows) ? std::optional<ComboOption>({index, "v", "Row"}) : std::nullopt;
  }
  std::optional<ComboOption> getOptionByLabel(const std::string&) const override { return std::nullopt; }
  std::vector<ComboOption> options() const override { return {}; }
  int length() const override { return static_cast<int>(rows); }
  void show() override { calls.push_back("show"); }
  void hide() override { calls.push_back("hide"); }
  bool rendered() const override { return laidOut != nullptr; }
  void doLayoutTo(std::shared_ptr<DisplayObjectContainer> layer) override {
    laidOut = std::move(layer);
    calls.push_back("layout");
  }
  void dispose() override { calls.push_back("dispose"); }

  std::size_t rows = 0;
  std::shared_ptr<DisplayObjectContainer> laidOut;
  std::vector<std::string> calls;
};

TEST_F(ComboFieldTest, ARegisteredDropDownIsLaidOutOnTheUiLayerOnceThenShown) {
  auto list = std::make_shared<RecordingDropDown>();
  std::shared_ptr<ComboField> owner;
  ComboField::setDropDownFactory([&](const std::shared_ptr<ComboField>& combo) {
    owner = combo;
    return list;
  });
  auto races = combo();
  EXPECT_EQ(owner, races);
  owner.reset();
  EXPECT_EQ(races->optionLabel(), "Row");
  races->openList();
  races->closeList();
  races->openList();
  EXPECT_EQ(list->laidOut, uiLayer());
  races->dispose();
  EXPECT_EQ(list->calls, (std::vector<std::string>{"layout", "hide", "show", "dispose"}));
}

}  // namespace
}  // namespace qv
