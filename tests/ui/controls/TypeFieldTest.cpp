/*
 * Exercises the single-line text input, and at the end its multi-line relative, through a
 * simulated stage. Tests build a field from a config, give it the focus, send text or keys to the
 * stage, and read back the value, the callbacks and the skin's geometry. Typed edits raise a
 * change, while values set from code do not. Labels come in two forms, drawn by the control or
 * already present in the skin, and both are covered. Disposal must take the control off its layer
 * along with the listeners it added.
 */
#include "ui/controls/TypeField.h"

#include <gtest/gtest.h>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/controls/AreaField.h"
#include "ui/controls/ControlTest.h"

namespace qv {
namespace {

class TypeFieldTest : public test::ControlTest {
 protected:
  // Fills in a width of 240 only if the test gave none, lays the field out on the UI layer and
  // remembers it for TearDown. Controls made without this helper have to be destroyed by the test
  // itself.
  std::shared_ptr<TypeField> field(TypeField::Config config = {}) {
    if (!config.width.given()) config.width = 240;
    auto made = TypeField::create(config);
    made->doLayoutTo(uiLayer());
    fields_.push_back(made);
    return made;
  }
  // Gives fields in one test different heights, so that they do not lie on top of each other, and
  // a place in the tab order.
  static TypeField::Config at(double y, int tabIndex = 0) {
    TypeField::Config config;
    config.y = y;
    config.tabIndex = tabIndex;
    return config;
  }
  void TearDown() override {
    // Some tests dispose their field themselves, so this can be the second call for the same
    // control.
    for (auto& made : fields_) made->dispose();
  }
  std::vector<std::shared_ptr<Control>> fields_;
};

TEST_F(TypeFieldTest, TypingChangesTheValueAndRaisesOneChangePerEdit) {
  int changes = 0;
  std::shared_ptr<Control> reported;
  TypeField::Config config;
  config.change = [&](ControlEvent& event) {
    ++changes;
    reported = event.control();
  };
  auto input = field(config);
  input->setValue("set in code");
  EXPECT_EQ(changes, 0) << "values set in code raise nothing";
  // Clears the text set above, so the value read later holds typed characters only.
  input->setValue("");
  input->setFocus();
  // Each typeText call counts as one edit however many characters it carries: two calls for five
  // letters give two changes.
  typeText("Ar");
  typeText("wen");
  EXPECT_EQ(input->value(), "Arwen");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(reported, input);
  stage().keyDown(KeyCode::kBackspace);
  EXPECT_EQ(input->value(), "Arwe");
  EXPECT_EQ(changes, 3);
}

TEST_F(TypeFieldTest, FocusPutsTheCaretAfterTheLastCharacter) {
  TypeField::Config config;
  config.value = "Mordred";
  auto input = field(config);
  input->setFocus();
  EXPECT_EQ(stage().focus(), input->valueField());
  // "Mordred" has seven characters, so index 7 is the position behind the last one, and the text
  // typed next is appended.
  EXPECT_EQ(input->valueField()->caretIndex(), 7u);
  typeText("!");
  EXPECT_EQ(input->value(), "Mordred!");
  input->removeFocus();
  EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(TypeFieldTest, APasswordFieldShowsDotsAndReadsThePlainText) {
  // Both fields end up with the same text, so a difference in width can only come from how it is
  // drawn.
  auto secret = field({.pass = true});
  auto plain = field(at(50));
  EXPECT_TRUE(secret->valueField()->displayAsPassword());
  EXPECT_FALSE(plain->valueField()->displayAsPassword());
  secret->setFocus();
  typeText("hunter2");
  plain->setValue("hunter2");
  EXPECT_EQ(secret->value(), "hunter2");
  // The same text drawn as dots is shorter than the letters.
  EXPECT_LT(secret->valueField()->textWidth(), plain->valueField()->textWidth());
}

TEST_F(TypeFieldTest, EnterThirteenOrTenFiresOnEnterAndIsPrevented) {
  std::vector<int> entered;
  auto input = field({.onenter = [&](KeyboardEvent& event) { entered.push_back(event.keyCode()); }});
  input->setFocus();
  // keyDown returns false when a listener has prevented the default. Both Enter codes are stopped
  // this way, while an ordinary key returns true and does not reach onenter.
  EXPECT_FALSE(stage().keyDown(KeyCode::kEnter)) << "the default is prevented";
  EXPECT_FALSE(stage().keyDown(KeyCode::kLineFeed));
  EXPECT_TRUE(stage().keyDown(KeyCode::kA, 'a'));
  EXPECT_EQ(entered, (std::vector<int>{13, 10}));
  // The handler from the config is kept under its event name, where it can be looked up.
  EXPECT_TRUE(input->callbackManager().has("onenter"));
}

TEST_F(TypeFieldTest, TabFollowsTheTabIndexes) {
  // Created in the order 2, 1, 3 and placed in that order from top to bottom, so neither creation
  // nor position would give the sequence expected below.
  auto second = field(at(0, 2));
  auto first = field(at(50, 1));
  auto third = field(at(100, 3));
  EXPECT_EQ(first->valueField()->tabIndex(), 1);
  first->setFocus();
  stage().keyDown(KeyCode::kTab);
  EXPECT_EQ(stage().focus(), second->valueField());
  stage().keyDown(KeyCode::kTab);
  EXPECT_EQ(stage().focus(), third->valueField());
  stage().keyDown(KeyCode::kTab, 0, {.shift = true});
  EXPECT_EQ(stage().focus(), second->valueField());
}

TEST_F(TypeFieldTest, ADisabledFieldIsOnlyDimmed) {
  TypeField::Config config;
  config.disabled = true;
  auto input = field(config);
  // Disabling changes the opacity of the skin and nothing else: focus and typing still work, as
  // the next lines show.
  EXPECT_DOUBLE_EQ(input->skin()->alpha(), Control::kDisabledAlpha);
  input->setFocus();
  typeText("still typing");
  EXPECT_EQ(input->value(), "still typing");
  input->setDisabled(false);
  EXPECT_DOUBLE_EQ(input->skin()->alpha(), 1);
}

TEST_F(TypeFieldTest, TheFrameFollowsTheWidthAndTheInputKeepsItsRightGap) {
  TypeField::Config config;
  config.width = 300;
  auto input = field(config);
  auto frame = std::dynamic_pointer_cast<DisplayObjectContainer>(input->skin()->getChildByName("bgr"))
                   ->getChildByName("frame");
  EXPECT_NEAR(frame->width(), 300, 0.01);
  // What remains to the right of the input inside the frame. It is measured at width 300 and must
  // be the same at 200, so the input has to shrink by exactly as much as the frame.
  double gap = 300 - input->valueField()->x() - input->valueField()->width();
  input->setWidth(200);
  input->doLayout();
  EXPECT_NEAR(frame->width(), 200, 0.01);
  EXPECT_NEAR(200 - input->valueField()->x() - input->valueField()->width(), gap, 0.01);
  // Without this the comparison above would also pass for an input that reaches the frame's edge
  // or beyond it.
  EXPECT_GT(gap, 0);
}

TEST_F(TypeFieldTest, PhonesTakeTheLargeFrame) {
  // Has to come before the field is made, as the size of the frame is checked on the finished
  // field without a change of device in between.
  context().mutableDevice().setDesktop(false);
  auto input = field();
  auto bgr = input->skin()->getChild<MovieClip>("bgr");
  EXPECT_TRUE(input->large());
  // The background clip holds its variants as frames, and the second is the large one. The input
  // then fills the full height of the background.
  EXPECT_EQ(bgr->currentFrame(), 2);
  EXPECT_NEAR(input->valueField()->height(), bgr->height(), 0.01);
}

TEST_F(TypeFieldTest, LabelRulesOfTheConfiguration) {
  // An empty label counts; a false disabled leaves the default.
  TypeField::Config config;
  config.renderLabel = true;
  config.labelColor = 0x336699;
  config.label = "";
  // Made directly through create, so TearDown does not know it; the destroy calls at the end of
  // the test release both controls.
  auto labelled = TypeField::create(config);
  EXPECT_EQ(labelled->label(), "");
  ASSERT_TRUE(labelled->labelField());
  EXPECT_EQ(labelled->labelField()->text(), "");
  EXPECT_EQ(labelled->labelField()->textColor(), 0x336699u);
  EXPECT_EQ(labelled->wrapper()->getChildIndex(*labelled->labelField()), 0);
  // The label line takes 1.3 times the font size, rounded up to a whole unit, and pushes the skin
  // down by that much. A size of 12, for example, would give 15.6 and so 16.
  EXPECT_DOUBLE_EQ(labelled->skin()->y(), std::ceil(UiConfig::GENERAL_CONTROL_LABEL_SIZE() * 1.3));
  EXPECT_FALSE(labelled->disabled());

  // A skin with an external label wraps the skin proper; no label line is drawn over it.
  auto outer = Sprite::create();
  auto external = TextField::create();
  // The parts of a skin are found by their names. "externalLabel" beside a child called "skin" is
  // what makes the control treat the outer sprite as a wrapper.
  external->setName("externalLabel");
  auto inner = Sprite::create();
  inner->setName("skin");
  auto value = TextField::create();
  value->setName("valueField");
  inner->addChild(value);
  outer->addChild(external);
  outer->addChild(inner);
  // The config still has renderLabel set from above. The skin's own label takes its place, which
  // is why the outer sprite keeps just two children.
  config.skin = outer;
  config.label = "Hero name";
  auto wrapped = TypeField::create(config);
  EXPECT_TRUE(wrapped->hasExternalLabel());
  EXPECT_EQ(wrapped->labelField(), external);
  EXPECT_EQ(wrapped->wrapper(), outer);
  EXPECT_EQ(wrapped->skin(), inner);
  EXPECT_EQ(outer->numChildren(), 2);
  EXPECT_EQ(external->text(), "Hero name");
  EXPECT_EQ(wrapped->valueField(), value);
  labelled->destroy();
  wrapped->destroy();
}

TEST_F(TypeFieldTest, AnHtmlLabelFiresHtmlLinkWithTheControlAndTheLink) {
  std::vector<std::string> links;
  std::shared_ptr<Control> from;
  TypeField::Config config;
  config.renderLabel = true;
  config.htmlLabel = "I accept the <a href=\"event:terms\">terms</a>";
  config.events = {{"htmlLink", {Callback([&](const Args& args) {
                      // The callback gets the control first and the link text second. The text
                      // comes without the "event:" that stands before it in the markup.
                      from = args.at(0).object<Control>();
                      links.push_back(args.at(1).text());
                    })}}};
  auto input = field(config);
  TextEvent link(TextEvent::kLink, "terms");
  input->labelField()->dispatchEvent(link);
  EXPECT_EQ(links, std::vector<std::string>{"terms"});
  EXPECT_EQ(from, input);
}

TEST_F(TypeFieldTest, DestroyRemovesTheListenersItAdded) {
  int changes = 0, keys = 0, clicks = 0;
  TypeField::Config config;
  config.click = [&](MouseEvent&) { ++clicks; };
  config.change = [&](ControlEvent&) { ++changes; };
  config.keydown = [&](KeyboardEvent&) { ++keys; };
  auto input = field(config);
  // Held separately, because the checks after dispose look at these objects and not at the
  // control's own pointers.
  auto valueField = input->valueField();
  auto skin = input->skin();
  input->setFocus();
  // Sends text without a key press, so it changes the value but leaves the keydown count at 0. The
  // keyDown call below is what raises that.
  typeText("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(keys, 0);
  stage().keyDown(KeyCode::kA, 'a');
  EXPECT_EQ(keys, 1);
  clickOn(*skin);
  EXPECT_EQ(clicks, 1);
  input->dispose();
  EXPECT_FALSE(valueField->hasEventListener(KeyboardEvent::kKeyDown));
  EXPECT_FALSE(skin->hasEventListener(MouseEvent::kClick));
  EXPECT_FALSE(input->hasEventListener(ControlEvent::CHANGE));
  EXPECT_EQ(skin->parent(), nullptr) << "disposed: off its layer";
}

TEST_F(TypeFieldTest, AnAreaFieldWrapsOverTheHeightOfItsParent) {
  // Padding of 10 on both sides leaves 300 - 20 = 280 by 140 - 20 = 120 for the item, which the
  // area takes over without a size of its own.
  auto box = Component::create({.width = 300, .height = 140, .padding = 10});
  auto area = AreaField::create();
  box->setItem(area);
  area->setLayer(uiLayer());
  area->doLayout();
  EXPECT_DOUBLE_EQ(area->height(), 120);
  EXPECT_DOUBLE_EQ(area->width(), 280);
  EXPECT_TRUE(area->valueField()->multiline());
  EXPECT_TRUE(area->valueField()->wordWrap());
  EXPECT_NEAR(area->valueField()->height(), 120, 0.01);
  EXPECT_NEAR(area->skin()->getChildByName("bgr")->height(), 120, 0.01);
  area->setFocus();
  typeText("Two lines");
  // In a multi-line field Enter is ordinary input and adds a line feed to the value.
  stage().keyDown(KeyCode::kEnter);
  typeText("of text");
  EXPECT_EQ(area->value(), "Two lines\nof text");
  // The area goes before the box that holds it as its item. Neither was made by field(), so
  // TearDown would not release them.
  area->dispose();
  box->destroy();
}

}  // namespace
}  // namespace qv
