/*
 * Checks how the UI layer moves up when a soft keyboard opens over a focused text field, and when
 * it comes back down. A fake keyboard reports a fixed rectangle, and the tests drive it with
 * requestShow and requestHide while moving the focus between fields. The outcome is read from two
 * places that AppManager shares: the y of the UI layer and the kbActive switch. A field must hold
 * the focus and need a soft keyboard for a pan to happen, and losing the focus is judged only
 * after 100 ms.
 */
#include "ui/controls/SoftKeyboardPan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/native/FakeSoftKeyboard.h"
#include "platform/storage/DataDirectory.h"
#include "platform/text/TextField.h"
#include "support/TempDir.h"
#include "ui/UiTestFixture.h"
#include "ui/controls/TypeField.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

// A phone of 1280 × 720 pixels at scale 1.5 (a logical stage 480 high) whose soft keyboard covers
// the lower 300 pixels when it is open.
class SoftKeyboardPanTest : public test::UiTest {
 protected:
  // Order matters here: the device is measured before its stage size and scale are read, and
  // AppManager gets its stage before its UI layer is handed to the context. The phone setting is
  // made on both the AppManager's device and the context's.
  SoftKeyboardPanTest() {
    DataDirectory::set(dir_.path());
    AppManager::resetForTesting();
    auto& device = AppManager::device();
    device.setDesktop(false);
    device.measure({1280, 720, 320, "Android"});
    // The tests read the pan right after an event, without advancing the clock, so the move must
    // not be animated.
    AppManager::settings().allowUIAnimations = false;
    stage_ = Stage::create({.width = 1280, .height = 720});
    AppManager::instance().init(stage_);
    keyboard_ = std::make_shared<FakeSoftKeyboard>(FakeSoftKeyboard::Config{{0, 420, 1280, 300}});
    AppManager::instance().setSoftKeyboard(keyboard_);
    context().mutableDevice().setDesktop(false);
    context().setStage(device.stageWidth(), device.stageHeight(), device.scaleCoef());
    context().setUiLayer(AppManager::instance().uiLayer());
  }
  ~SoftKeyboardPanTest() override {
    // Fields go first, while the AppManager whose layer they sit on is still set up. The data
    // directory is unset before dir_ is destroyed, as members outlive this body.
    for (auto& field : fields_) field->dispose();
    AppManager::resetForTesting();
    DataDirectory::set({});
  }

  // A text field whose top stands at the logical y (device y × 1.5).
  std::shared_ptr<TypeField> fieldAt(double y) {
    TypeField::Config config;
    config.y = y;
    config.width = 240;
    auto field = TypeField::create(config);
    field->doLayoutTo(AppManager::instance().uiLayer());
    fields_.push_back(field);
    return field;
  }
  // In device pixels, as the keyboard's rectangle is: a full pan is -300, not -200. Negative means
  // moved up.
  double pan() const { return AppManager::instance().uiLayer()->y(); }
  bool panned() const { return AppManager::switches().kbActive; }

  test::TempDir dir_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<FakeSoftKeyboard> keyboard_;
  std::vector<std::shared_ptr<TypeField>> fields_;
};

TEST_F(SoftKeyboardPanTest, TheKeyboardOpeningOverAFocusedFieldPansByAtMostItsHeight) {
  auto low = fieldAt(400);  // device y 600, under the keyboard's top at 420
  EXPECT_TRUE(low->valueField()->needsSoftKeyboard());
  low->setFocus();
  keyboard_->requestShow();
  // Bringing the field's top to the top of the screen would take at least 600 pixels, so the limit
  // of 300 decides.
  EXPECT_DOUBLE_EQ(pan(), -300) << "the field would reach the top; the pan stops at the keyboard's height";
  EXPECT_TRUE(panned());
  keyboard_->requestHide();
  EXPECT_DOUBLE_EQ(pan(), 0);
  EXPECT_FALSE(panned());
}

TEST_F(SoftKeyboardPanTest, AFieldOverAnInputDrawnInAFormPansAndStaysInTheForm) {
  auto form = Sprite::create();
  auto drawn = UiSkins::instantiate(TypeField::kSkin);
  drawn->setName("user");
  drawn->setY(400);
  form->addChild(drawn);
  AppManager::instance().uiLayer()->addChild(form);
  // Read before inForm takes over the drawn input, to show that it keeps the font size it was
  // drawn with.
  const auto drawnFormat = std::static_pointer_cast<DisplayObjectContainer>(drawn)
                               ->getChild<TextField>("valueField")
                               ->defaultTextFormat();
  auto field = TypeField::inForm(form, "user");
  fields_.push_back(field);
  EXPECT_EQ(drawn->parent(), form) << "the input stays where the form drew it";
  EXPECT_EQ(field->valueField()->maxChars(), 256u);
  EXPECT_EQ(field->valueField()->defaultTextFormat().size, drawnFormat.size);
  field->setFocus();
  keyboard_->requestShow();
  EXPECT_DOUBLE_EQ(pan(), -300);
}

TEST_F(SoftKeyboardPanTest, OnlyTheFocusedFieldPans) {
  // Made first but left without focus. It stands at device y 150, so a pan taken from it would aim
  // at a different height.
  fieldAt(100);
  auto focused = fieldAt(400);
  focused->setFocus();
  keyboard_->requestShow();
  EXPECT_DOUBLE_EQ(pan(), -300);
}

TEST_F(SoftKeyboardPanTest, AnotherFieldTakingTheFocusPansAgainAndKeepsThePan) {
  auto low = fieldAt(400);
  auto high = fieldAt(40);  // device y 60
  low->setFocus();
  keyboard_->requestShow();
  // The keyboard is already open, so the focus change alone has to work out the new pan. At device
  // y 60 the field is clear of the keyboard, yet the pan still follows its top.
  high->setFocus();
  // The input's top comes to the top of the screen.
  double inputTop = (40 + high->valueField()->y()) * 1.5;
  EXPECT_DOUBLE_EQ(pan(), std::round(-inputTop));
  // Longer than the 100 ms after which the field that lost the focus checks where it went. That
  // check must leave the new pan alone.
  advanceMs(150);
  EXPECT_TRUE(panned()) << "the focus went to a field that takes the keyboard";
  EXPECT_DOUBLE_EQ(pan(), std::round(-inputTop));
}

TEST_F(SoftKeyboardPanTest, LosingTheFocusToNothingDropsThePanAfter100Ms) {
  auto low = fieldAt(400);
  low->setFocus();
  keyboard_->requestShow();
  stage_->setFocus(nullptr);
  // One millisecond short of the delay, to pin down that the pan holds until exactly 100 ms.
  advanceMs(99);
  EXPECT_TRUE(panned());
  EXPECT_DOUBLE_EQ(pan(), -300);
  advanceMs(1);
  EXPECT_FALSE(panned());
  EXPECT_DOUBLE_EQ(pan(), 0);
}

TEST_F(SoftKeyboardPanTest, LosingTheFocusToAStaticTextDropsThePan) {
  auto low = fieldAt(400);
  auto caption = TextField::create();
  caption->setTabEnabled(true);
  AppManager::instance().uiLayer()->addChild(caption);
  low->setFocus();
  keyboard_->requestShow();
  // Here the focus goes to an existing object instead of to nothing. What counts is whether the
  // new holder takes the keyboard, not whether there is one.
  stage_->setFocus(caption);
  advanceMs(100);
  EXPECT_FALSE(panned());
}

TEST_F(SoftKeyboardPanTest, DestroyingTheFieldEndsThePan) {
  auto low = fieldAt(400);
  low->setFocus();
  keyboard_->requestShow();
  // The pan ends at once, without the 100 ms wait. The fixture's destructor disposes this field a
  // second time, so dispose has to bear being repeated.
  low->dispose();
  EXPECT_DOUBLE_EQ(pan(), 0);
  advanceMs(200);  // the focus check of the gone field does nothing
  EXPECT_FALSE(panned());
}

TEST_F(SoftKeyboardPanTest, DesktopsAndIosDoNotPan) {
  // The first round is a desktop and the second an iOS phone. The platform is set before the field
  // is made, and the keyboard is closed at the end so that the next round starts from a closed
  // one.
  for (bool iOS : {false, true}) {
    context().mutableDevice().setDesktop(!iOS);
    AppManager::switches().iOS = iOS;
    auto field = fieldAt(400);
    EXPECT_FALSE(field->valueField()->needsSoftKeyboard());
    field->setFocus();
    keyboard_->requestShow();
    EXPECT_DOUBLE_EQ(pan(), 0);
    keyboard_->requestHide();
  }
}

}  // namespace
}  // namespace qv
