/*
 * Parses a contract for each of three popup skins and asks the loaded skin library whether the
 * skin meets it, so a renamed or missing child shows up here under its skin's name.
 */
#include <gtest/gtest.h>

#include "platform/skin/SkinLibrary.h"
#include "ui/UiTestFixture.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/SmallPopup.h"
#include "ui/popups/ToolTip.h"

namespace qv {
namespace {

using PopupSkinsTest = test::UiTest;

// The popup skins hold the children and frames the popups drive.
TEST_F(PopupSkinsTest, TheSkinsHoldWhatThePopupsDrive) {
  const Json layer = {{"kind", "container"},
                      {"children", {{"bubble", "shape"}, {"arrow", {{"kind", "clip"}, {"frames", 2u}}}}}};
  const Json bubble = {
      {"kind", "clip"},
      {"children",
       {{"bubble", "shape"}, {"closeTip", "button"}, {"arrowSetup", layer}, {"borderSetup", layer}}}};
  // A copy of the small popup's contract, so the texts and buttons added below do not leak into
  // what SmallPopup::kSkin must hold.
  Json info = bubble;
  for (const char* name : {"header", "content", "tipsCount"}) info["children"][name] = "text";
  for (const char* name : {"nextTip", "prevTip"}) info["children"][name] = "button";
  const std::vector<std::pair<std::string, Json>> contracts = {
      {SmallPopup::kSkin, bubble},
      {InfoPopup::kSkin, info},
      {ToolTip::kSkin, {{"kind", "clip"}, {"children", {{"content", "text"}, {"bubble", "shape"}}}}},
  };
  auto library = UiSkins::library();
  ASSERT_TRUE(library);
  for (const auto& [name, json] : contracts) {
    SkinErrors errors;
    SkinContract contract = SkinContract::parse(json, errors, name);
    // A contract that fails to parse stops the test, since comparing a skin with it would prove
    // nothing.
    ASSERT_TRUE(errors.empty()) << name;
    EXPECT_EQ(library->require(name, contract), std::vector<std::string>{}) << name;
  }
}

}  // namespace
}  // namespace qv
