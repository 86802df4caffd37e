// Every skin the controls and boxes drive holds the children and frames their code looks up.
#include <gtest/gtest.h>

#include "platform/skin/SkinLibrary.h"
#include "ui/UiTestFixture.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/boxes/UpdateWindow.h"
#include "ui/controls/AreaField.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/LabelField.h"
#include "ui/controls/ProgressField.h"
#include "ui/controls/TypeFieldWithButton.h"

namespace qv {
namespace {

using BoxAndControlSkinsTest = test::UiTest;

// Compares the real skins with a list of the children and frames the controls and boxes rely on.
// When a class starts using another child, its entry here has to grow too, or a skin without that
// child goes unnoticed.
TEST_F(BoxAndControlSkinsTest, TheSkinsHoldWhatTheCodeDrives) {
  // The background shared by the fields: a clip of two frames with a shape named frame inside.
  const Json frame = {{"kind", "clip"}, {"frames", 2u}, {"children", {{"frame", "shape"}}}};
  const Json input = {{"children", {{"valueField", "text"}, {"bgr", frame}}}};
  const Json alert = {{"kind", "clip"},
                      {"children",
                       {{"heading", "text"},
                        {"headerBgr", "any"},
                        {"message", "text"},
                        {"ok", "button"},
                        {"cancel", "button"},
                        {"cancel2", "button"}}}};
  // A copy, so the two extra children bind the resizeable boxes and leave the plain alert's
  // contract as it was. UpdateWindow is held to the same extended contract.
  Json resizeable = alert;
  resizeable["children"]["contentRegion"] = "shape";
  resizeable["children"]["ornament"] = "any";
  // Pairs a skin's name with what it must hold. A bare word asks for a child of that kind, and
  // "any" accepts whatever kind is there. The progress bar uses everyFrame, because its fill must
  // be present on both frames and not just on the first.
  const std::vector<std::pair<std::string, Json>> contracts = {
      {TypeField::kSkin, input},
      {AreaField::kSkin, input},
      {TypeFieldWithButton::kSkin, input},
      {ComboField::kSkin, {{"children", {{"displayField", "text"}, {"drop", "button"}, {"bgr", frame}}}}},
      {CheckField::kSkin,
       {{"children",
         {{"checker", {{"kind", "clip"}, {"frames", 2u}}}, {"sensor", "button"}, {"label", "text"}}}}},
      {IncrementField::kSkin,
       {{"children", {{"increment", "button"}, {"decrement", "button"}, {"label", "text"}, {"bgr", frame}}}}},
      {LabelField::kSkin, {{"children", {{"label", "text"}, {"bgr", frame}}}}},
      {ProgressField::kSkin, {{"children", {{"fill", "shape"}, {"bgr", frame}}}}},
      {AlertWindow::kSkin, alert},
      {ResizeableAlertWindow::kSkin, resizeable},
      {UpdateWindow::kSkin, resizeable},
      {PromptWindow::kSkin,
       {{"kind", "clip"},
        {"frames", 2u},
        {"children",
         {{"heading", "text"},
          {"message", "text"},
          {"region", "shape"},
          {"ok", "button"},
          {"cancel", "button"},
          {"cancel2", "button"}}}}},
      {ProgressWindow::kSkin,
       {{"kind", "clip"},
        {"children",
         {{"heading", "text"},
          {"progressBar", {{"kind", "clip"}, {"frames", 2u}, {"everyFrame", {{"fill", "shape"}}}}}}}}},

  };
  auto library = UiSkins::library();
  // The skins are installed by the fixture, and nothing below can run without the library.
  ASSERT_TRUE(library);
  for (const auto& [name, json] : contracts) {
    SkinErrors errors;
    SkinContract contract = SkinContract::parse(json, errors, name);
    // A contract that does not parse is a mistake in this table and not in a skin, so it ends the
    // test at once. The message is built only on failure, so the first error is not read from an
    // empty list.
    ASSERT_TRUE(errors.empty()) << name << ": " << errors.list()[0];
    // The result lists what the skin lacks. Comparing it with an empty list prints the missing
    // parts on failure, and the loop carries on, so one run reports all the faulty skins.
    EXPECT_EQ(library->require(name, contract), std::vector<std::string>{}) << name;
  }
}

}  // namespace
}  // namespace qv
