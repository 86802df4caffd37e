/*
 * Checks the skin library against what the button, border and preloader code expects of it, then
 * how skins and pictures are handed out. Expectations are written as JSON contracts, parsed one by
 * one and put to the library, which answers with a list of complaints. The remaining tests cover
 * unknown names, ownership of pictures and loading on first use.
 */
#include "ui/skin/UiSkins.h"

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/skin/SkinLibrary.h"
#include "ui/UiTestFixture.h"
#include "ui/button/CheckConfirmButton.h"
#include "ui/button/InfoButton.h"
#include "ui/button/TabbedWindowTab.h"
#include "ui/button/UnlockButton.h"
#include "ui/button/WindowButton.h"
#include "ui/button/WindowButtonSmall.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/effects/SmallPreloader.h"
#include "ui/panel/BorderPanel.h"
#include "ui/panel/TileBorder.h"

namespace qv {
namespace {

using UiSkinsTest = test::UiTest;

// Every skin the toolkit drives has the children and frames its code looks up.
TEST_F(UiSkinsTest, TheSkinsHoldWhatTheCodeDrives) {
  // The shape the button classes share: a clip with two frames and a text child called heading.
  const Json button = {{"kind", "clip"}, {"frames", 2u}, {"children", {{"heading", "text"}}}};
  const std::vector<std::pair<std::string, Json>> contracts = {
      {WindowButton::kSkin, button},
      {WindowButtonSmall::kSkin, button},
      {TabbedWindowTab::kSkin, button},
      {WindowHugeButton::kSkin, button},
      {InfoButton::kSkin, button},
      {UnlockButton::kSkin, button},
      {CheckConfirmButton::kSkin, button},
      {SmallPreloader::kSkin, {{"kind", "clip"}, {"frames", 2u}}},
      {BorderPanel::kTopLeftSkin, "container"},
      {BorderPanel::kTopRightSkin, "container"},
      {BorderPanel::kBottomLeftSkin, "container"},
      {BorderPanel::kBottomRightSkin, "container"},
      {TileVBorder::kTileSkin, "container"},
      {TileHBorder::kTileSkin, "container"},
  };
  auto library = UiSkins::library();
  ASSERT_TRUE(library);
  for (const auto& [name, json] : contracts) {
    SkinErrors errors;
    SkinContract contract = SkinContract::parse(json, errors, name);
    // A contract that does not parse is a mistake in the table above and ends the test; a skin
    // that fails its contract is reported and the loop goes on.
    ASSERT_TRUE(errors.empty()) << json.dump() << " " << (errors.empty() ? "" : errors.list()[0]);
    // Comparing with an empty list, rather than testing for emptiness, prints the complaints on
    // failure.
    EXPECT_EQ(library->require(name, contract), std::vector<std::string>{}) << name;
  }
}

TEST_F(UiSkinsTest, AnUnknownSkinGivesAnEmptySprite) {
  auto object = UiSkins::instantiate("NoSuchSkin");
  // The result is not null even for an unknown name, so a null check does not reveal a missing
  // skin; clip() likewise gives a clip with one frame.
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->localBounds().isEmpty());
  EXPECT_EQ(UiSkins::clip("NoSuchSkin")->totalFrames(), 1);
}

TEST_F(UiSkinsTest, PicturesAreCopies) {
  auto first = UiSkins::picture(TileVBorder::kTileSkin, 2);
  auto second = UiSkins::picture(TileVBorder::kTileSkin, 2);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->width(), 24);  // 12 units at scale 2
  // Each caller gets pixels of its own and may dispose of them without spoiling another's picture.
  first->dispose();
  EXPECT_FALSE(second->disposed());
}

TEST_F(UiSkinsTest, AFirstPictureBeforeAnySkinIsLoadedLoadsThemSafely) {
  // Puts the skins back to their unloaded state, so the picture call itself has to load them; the
  // second call then runs with them loaded.
  UiSkins::resetForTesting();
  auto picture = UiSkins::picture(TileVBorder::kTileSkin, 2);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 24);
  EXPECT_TRUE(UiSkins::picture(TileVBorder::kTileSkin, 2));
}

}  // namespace
}  // namespace qv
