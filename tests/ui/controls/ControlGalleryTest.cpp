// Every control on a settings-like panel of a phone's screen: build/screens/ui/controls.png, to
// look at.
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"
#include "ui/button/CheckConfirmButton.h"
#include "ui/controls/AreaField.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/ControlTest.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/LabelField.h"
#include "ui/controls/ProgressField.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

// One size serves the device, the stage, the backdrop and the rendered picture. They have to
// agree, or the picture would be cropped or partly empty.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

class ControlGalleryTest : public test::ControlTest {
 protected:
  // Writes the position and width into its own copy of the config, so the caller's stays as it
  // was. Any height has to be set by the caller beforehand, as the message area does. The control
  // is kept for TearDown and also returned for tests that go on to use it.
  template <class T, class C>
  std::shared_ptr<T> place(C config, double x, double y, double width) {
    config.x = x;
    config.y = y;
    config.width = width;
    auto control = T::create(config);
    control->doLayoutTo(uiLayer());
    controls_.push_back(control);
    return control;
  }
  void TearDown() override {
    for (auto& control : controls_) control->dispose();
  }
  std::vector<std::shared_ptr<Control>> controls_;
};

TEST_F(ControlGalleryTest, EveryControlOnAPanel) {
  // The device has to be set up before any control is created, because sizes depend on it: the
  // rows of a combo list, for example, are 44 high here and 22 on a desktop.
  context().mutableDevice().setDesktop(false);
  context().mutableDevice().measure({kWidth, kHeight, 240, "Android"});
  context().setStage(kWidth, kHeight);
  auto backdrop = UiSkins::instantiate("DarkPanel");
  backdrop->setWidth(kWidth);
  backdrop->setHeight(kHeight);
  // Added first, so that it lies beneath every control placed later.
  uiLayer()->addChild(backdrop);

  TypeField::Config name;
  name.renderLabel = true;
  name.label = "Hero name";
  name.value = "Arwen Duskmantle";
  place<TypeField>(name, 30, 20, 340);
  TypeField::Config secret;
  secret.renderLabel = true;
  secret.label = "Password";
  secret.pass = true;
  secret.value = "ember-crown";
  place<TypeField>(secret, 30, 110, 340);
  TypeFieldWithButton::Config mail;
  mail.renderLabel = true;
  mail.label = "Mail";
  mail.value = "arwen@realm.example";
  // The button is created apart and handed over through the config; the field then places it
  // within its own width.
  mail.button = CheckConfirmButton::create({});
  place<TypeFieldWithButton>(mail, 30, 200, 340);
  AreaField::Config story;
  story.renderLabel = true;
  story.label = "Message";
  story.height = 140;
  story.value = "Meet me at the Ember Court at dusk; bring the deck of thorns.";
  place<AreaField>(story, 30, 290, 340);

  ComboField::Config race;
  race.renderLabel = true;
  race.label = "Race";
  race.options =
      std::vector<Json>{{{"value", "elf"}, {"label", "Elf"}}, {{"value", "orc"}, {"label", "Orc"}}};
  // Selects the second row, so the picture shows a choice other than the default first one.
  race.value = "orc";
  auto races = place<ComboField>(race, 420, 20, 340);
  IncrementField::Config music;
  music.label = "Music";
  music.value = "7";
  music.min = 0;
  music.max = 10;
  place<IncrementField>(music, 420, 120, 340);
  LabelField::Config level;
  level.value = "Level 12 · 340 / 500";
  place<LabelField>(level, 420, 180, 340);
  ProgressField::Config health;
  health.max = 1000;
  // 640 of 1000 should show as a bar filled to 64 percent once its tween is over.
  health.value = "640";
  place<ProgressField>(health, 420, 230, 340);
  CheckField::Config remember;
  remember.label = "Remember me";
  remember.checked = true;
  place<CheckField>(remember, 420, 290, 340);
  CheckField::Config terms;
  // This label carries markup, unlike the plain one above, so both kinds appear in the picture.
  terms.htmlLabel = "I accept the <u>terms of use</u>";
  place<CheckField>(terms, 420, 340, 340);
  advanceMs(600);  // the progress bar has filled
  // Opened last, so that the list is drawn over the controls below it. It hangs on the UI layer,
  // which is what gets rendered, and the extra frame lets it settle.
  races->openList();
  advanceMs(17);

  // Compares the rendered layer with the stored picture named "controls". A deliberate change in
  // the look of any control here also calls for a new stored picture.
  EXPECT_TRUE(
      test::looksLikeGolden(*uiLayer(), "ui/golden", "controls", {.width = kWidth, .height = kHeight}));
}

}  // namespace
}  // namespace qv
