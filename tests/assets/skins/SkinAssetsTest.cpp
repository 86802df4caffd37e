/*
 * Checks the named skin assets against the skin files in the source tree: each can be
 * instantiated, has a width and carries the parts that the controls' contracts ask for. The suite
 * loads the library once, shares it between the tests and reports loading problems as failures.
 * The last test lays the assets out on one sheet and compares the rendering with a stored golden
 * picture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "assets/skins/CardAssets.h"
#include "assets/skins/ControlAssets.h"
#include "assets/skins/IconSet.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/skin/SkinContract.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// Built from the source directory given at compile time, so the tests do not depend on the working
// directory.
const std::filesystem::path kSkinDir = std::filesystem::path(QUARVYN_SOURCE_DIR) / "data/skins";

class SkinAssetsTest : public ::testing::Test {
 protected:
  // Runs once before the first test. ADD_FAILURE records a problem and goes on, so all the loading
  // errors are listed together; the tests check the library for null before they use it.
  static void SetUpTestSuite() {
    auto loaded = SkinLibrary::loadDirectory(kSkinDir);
    for (const auto& problem : loaded.errors) ADD_FAILURE() << problem;
    library = loaded.library;
  }
  // A static pointer would otherwise keep the library alive until the program's static objects are
  // destroyed.
  static void TearDownTestSuite() { library.reset(); }

  // The contract code relies on for a control's default skin, from the shared contracts.
  static SkinContract contractOf(const std::string& skin) {
    std::ifstream in(kSkinDir / "contracts.json");
    Json contracts = Json::parse(in)["contracts"];
    SkinErrors errors;
    auto contract = SkinContract::parse(contracts.at(skin), errors, skin);
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(errors.empty());
    return contract;
  }

  static inline std::shared_ptr<SkinLibrary> library;
};

// EveryAssetIsASkinAndEachInstanceANewTree loops over this list, so it covers a new asset only
// once it is added here.
const SkinAsset kAll[] = {
    ControlAssets::typeFieldLight,  ControlAssets::typeFieldLightSimple, ControlAssets::comboFieldLight,
    ControlAssets::checkFieldLight, ControlAssets::generalScrollerLight, ControlAssets::tabButtonLight,
    IconSet::gridChatIcon,          IconSet::gridChallengeIcon,          IconSet::greenTickIcon,
    CardAssets::cardInfoButton,     CardAssets::cardRemoveButton};

TEST_F(SkinAssetsTest, EveryAssetIsASkinAndEachInstanceANewTree) {
  ASSERT_TRUE(library);
  for (const auto& asset : kAll) {
    auto first = asset.instantiate(*library);
    auto second = asset.instantiate(*library);
    ASSERT_TRUE(first) << asset.skin();
    // Both trees are alive at this point, so different pointers mean different objects. A shared
    // tree would let one control's changes show in another.
    EXPECT_NE(first, second) << asset.skin();
    // Measured in the object's own coordinates, so no position or scale of a parent plays a part.
    Rect bounds = first->getBounds(*first);
    EXPECT_GT(bounds.width, 0) << asset.skin();
  }
  // An unknown skin name gives null and not an exception, so callers have to check the result.
  EXPECT_FALSE(SkinAsset("NoSuchSkin").instantiate(*library));
}

TEST_F(SkinAssetsTest, LightControlSkinsCarryWhatTheControlsDriveInTheirDefaultSkins) {
  ASSERT_TRUE(library);
  // Each light skin is paired with the default skin it can stand in for. typeFieldLight appears
  // twice because it has to satisfy both the TypeField and the AreaField contract.
  const std::pair<SkinAsset, const char*> pairs[] = {
      {ControlAssets::typeFieldLight, "TypeField"},
      {ControlAssets::typeFieldLight, "AreaField"},
      {ControlAssets::typeFieldLightSimple, "TypeField"},
      {ControlAssets::comboFieldLight, "ComboField"},
      {ControlAssets::checkFieldLight, "CheckField"},
      {ControlAssets::generalScrollerLight, "ScrollerVertical"},
      {ControlAssets::tabButtonLight, "TabButton"}};
  // require returns the list of what is missing, and an empty list means the contract is met.
  // Every entry becomes its own failure, so one run shows all the gaps.
  for (const auto& [asset, defaultSkin] : pairs)
    for (const auto& problem : library->require(asset.skin(), contractOf(defaultSkin)))
      ADD_FAILURE() << defaultSkin << ": " << problem;
}

TEST_F(SkinAssetsTest, GridIconsAndTheCardInfoButtonAreButtonsAndTheRemoveMarkIsNot) {
  ASSERT_TRUE(library);
  EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(IconSet::gridChatIcon.instantiate(*library)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(IconSet::gridChallengeIcon.instantiate(*library)));
  EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(CardAssets::cardInfoButton.instantiate(*library)));
  // The cast gives null for an object of another type, which is the expected outcome here.
  EXPECT_FALSE(std::dynamic_pointer_cast<SimpleButton>(CardAssets::cardRemoveButton.instantiate(*library)));
  auto tick = IconSet::greenTickIcon.instantiate(*library);
  Rect bounds = tick->getBounds(*tick);
  EXPECT_NEAR(bounds.width, 24, 1);
  EXPECT_NEAR(bounds.height, 24, 1);
}

// The light controls on a parchment sheet, and the icons and card buttons at their use sizes, for
// people to look at: build/screens/assets/light-controls.png.
TEST_F(SkinAssetsTest, ShowcaseOnParchment) {
  ASSERT_TRUE(library);
  auto sheet = Sprite::create();
  auto parchment = library->instantiate("ParchmentPanel");
  ASSERT_TRUE(parchment);
  parchment->setWidth(560);
  parchment->setHeight(300);
  // The parchment is added first because later children are drawn over earlier ones.
  sheet->addChild(parchment);
  // Instantiates an asset, puts it on the sheet in sheet coordinates and returns it. Scale 1 keeps
  // the skin's own size; the card buttons ask for 1.5.
  auto place = [&](const SkinAsset& asset, double x, double y, double scale = 1) {
    auto object = asset.instantiate(*library);
    object->setPosition(x, y);
    object->setScale(scale);
    sheet->addChild(object);
    return object;
  };
  place(ControlAssets::typeFieldLight, 30, 30);
  place(ControlAssets::typeFieldLightSimple, 30, 80);
  place(ControlAssets::comboFieldLight, 30, 130);
  place(ControlAssets::checkFieldLight, 30, 185);
  place(ControlAssets::tabButtonLight, 30, 230);
  place(ControlAssets::generalScrollerLight, 300, 30);
  place(IconSet::gridChatIcon, 360, 40);
  place(IconSet::gridChallengeIcon, 400, 40);
  place(IconSet::greenTickIcon, 440, 40);
  place(CardAssets::cardInfoButton, 360, 100, 1.5);
  place(CardAssets::cardRemoveButton, 420, 100, 1.5);
  // Rendered at twice the size. A deliberate change to a skin or a position on this sheet also
  // needs a new golden picture.
  EXPECT_TRUE(test::looksLikeGolden(*sheet, "assets/skins/golden", "light-controls", {.scale = 2}));
}

}  // namespace
}  // namespace qv
