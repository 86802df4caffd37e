/*
 * Checks how a measured screen becomes a logical stage size, a scale, a quality tier and a screen
 * class, and how the tier's display settings are then overridden from storage. The profile tests
 * need no files. The settings tests write to a temporary folder and reopen it where the values
 * must survive a restart.
 */
#include "core/app/DeviceProfile.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/app/DisplaySettings.h"
#include "core/storage/StorageManager.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"

namespace qv {
namespace {

// The first line is what the device reports; the rest is what the profile must make of it.
struct DeviceCase {
  double x, y, dpi;
  int stageWidth, stageHeight;
  double scaleCoef;
  QualityTier tier;
  ScreenClass screenClass;
  bool tablet;
  bool belowNative;
};

TEST(DeviceProfile, ScreensReproduceTheirLogicalSizeTierAndClass) {
  // In these rows the scale is the screen's short side over the logical height, and the logical
  // width is the long side over that scale, cut to a whole number: 720 / 480 = 1.5 and 1280 / 1.5
  // = 853.3, so 853. A small screen is scaled down in the same way: 320 / 480 fits 720 x 480 on
  // 480 x 320.
  const DeviceCase cases[] = {
      {480, 320, 160, 720, 480, 320.0 / 480, QualityTier::Low, ScreenClass::LowRes, false, true},
      {800, 480, 240, 800, 480, 1, QualityTier::Medium, ScreenClass::Phone, false, true},
      {1024, 600, 160, 1024, 600, 1, QualityTier::Medium, ScreenClass::Other, true, false},
      {1280, 800, 213, 913, 571, 800.0 / 571, QualityTier::High, ScreenClass::Other, true, true},
      {1280, 720, 320, 853, 480, 1.5, QualityTier::High, ScreenClass::Phone, false, true},
      {720, 1280, 320, 853, 480, 1.5, QualityTier::High, ScreenClass::Phone, false,
       true},  // reported portrait
      {1920, 1080, 480, 960, 540, 2, QualityTier::High, ScreenClass::Phone, false, true},
      {2560, 1600, 320, 1280, 800, 2, QualityTier::High, ScreenClass::Other, true, false},
  };
  for (const auto& c : cases) {
    DeviceProfile profile;
    // A new profile counts as desktop, and a desktop is never a tablet, so this must be said for
    // the tablet rows to hold.
    profile.setDesktop(false);
    profile.measure({c.x, c.y, c.dpi, "Android"});
    // The rows share their checks, so a failure has to name the screen it came from.
    SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y) + "@" + std::to_string(c.dpi));
    EXPECT_EQ(profile.stageWidth(), c.stageWidth);
    EXPECT_EQ(profile.stageHeight(), c.stageHeight);
    EXPECT_DOUBLE_EQ(profile.scaleCoef(), c.scaleCoef);
    EXPECT_EQ(profile.qualityTier(), c.tier);
    EXPECT_EQ(profile.screenClass(), c.screenClass);
    EXPECT_EQ(profile.isTablet(), c.tablet);
    EXPECT_EQ(profile.isPhone(), !c.tablet);
    EXPECT_EQ(profile.isBelowNativeRes(), c.belowNative);
    // The width is the longer side, whichever way round the device reported it.
    EXPECT_EQ(profile.screenWidth(), std::max(c.x, c.y));
  }
}

TEST(DeviceProfile, DiagonalAndDesktopRule) {
  DeviceProfile profile;
  profile.measure({1280, 800, 213, "Android"});
  // The diagonal is sqrt(1280² + 800²) = 1509 pixels, and 1509 / 213 = 7.09 inches. The same
  // screen is a tablet in the table above, where desktop is switched off.
  EXPECT_NEAR(profile.displayInches(), 7.09, 0.01);
  EXPECT_FALSE(profile.isMobile()) << "desktop until the entry point says otherwise";
  EXPECT_FALSE(profile.isTablet());
  profile.measure({1920, 1200, 96, "Windows 7"});
  EXPECT_EQ(profile.stageWidth(), 817);
  EXPECT_EQ(profile.stageHeight(), 480);
  // For this desktop screen the scale is not the short side over the logical height, which would
  // be 1200 / 480 = 2.5.
  EXPECT_DOUBLE_EQ(profile.scaleCoef(), 752.0 / 480);
}

TEST(DisplaySettings, TierDefaultsAndStoredOverrides) {
  DisplaySettings low = DisplaySettings::forTier(QualityTier::Low);
  EXPECT_FALSE(low.allowUIAnimations);
  EXPECT_FALSE(low.allow3DEffects);
  EXPECT_DOUBLE_EQ(low.textureDownscale, 0.05);
  EXPECT_DOUBLE_EQ(low.cardDownscale, 0.7);
  DisplaySettings medium = DisplaySettings::forTier(QualityTier::Medium);
  EXPECT_TRUE(medium.allow3DEffects);
  EXPECT_DOUBLE_EQ(medium.cardDownscale, 0.9);
  DisplaySettings high = DisplaySettings::forTier(QualityTier::High);
  EXPECT_TRUE(high.allowZoomHand);
  EXPECT_DOUBLE_EQ(high.textureDownscale, 0.2);
  EXPECT_DOUBLE_EQ(high.effectsComplexity, 0.5);

  test::TempDir dir;
  DataDirectory::set(dir.path());
  StorageManager storage({.ns = "quarvyn"});
  // An empty storage must leave the tier's values alone, so this copy is tried before anything is
  // stored.
  DisplaySettings untouched = low;
  untouched.applyStored(storage);
  EXPECT_FALSE(untouched.allow3DEffects);
  storage.setVar("allow3DEffects", true);
  storage.setVar("cardDownscale", 0.6);
  low.applyStored(storage);
  EXPECT_TRUE(low.allow3DEffects);
  EXPECT_DOUBLE_EQ(low.cardDownscale, 0.6);
  // Nothing was stored for this one, so it still has the low tier's value.
  EXPECT_FALSE(low.allowUIAnimations);
  DataDirectory::set({});
}

// A stored value of the wrong kind or outside what the settings offer is not taken: the tier's
// default stays. The quality settings hold one of their factors, the complexity 0.1 to 1.
TEST(DisplaySettings, ADamagedOrOutOfRangeStoredValueKeepsTheDefault) {
  test::TempDir dir;
  DataDirectory::set(dir.path());
  {
    StorageManager storage({.ns = "quarvyn"});
    // Text and a number are both refused for a switch; 1 is not read as true.
    storage.setVar("allowUIAnimations", "yes");
    storage.setVar("allow3DEffects", 1);
    storage.setVar("effectsComplexity", 7);
    // A number between two allowed factors is refused, not rounded to the nearest.
    storage.setVar("textureDownscale", 0.3);
    storage.setVar("cardDownscale", Json::array({1}));
    // These two are sound and sit among damaged ones, to show that each value is judged by itself.
    storage.setVar("allowZoomHand", true);
    storage.setVar("allowComboDiscovery", false);
  }
  StorageManager reopened({.ns = "quarvyn"});  // the next start
  // The medium defaults differ from what the damaged entries might be taken to mean: animations
  // stay off despite "yes", and the texture factor stays 0.1 rather than 0.3.
  DisplaySettings medium = DisplaySettings::forTier(QualityTier::Medium);
  medium.applyStored(reopened);
  EXPECT_FALSE(medium.allowUIAnimations);
  EXPECT_TRUE(medium.allow3DEffects);
  EXPECT_DOUBLE_EQ(medium.effectsComplexity, 0.5);
  EXPECT_DOUBLE_EQ(medium.textureDownscale, 0.1);
  EXPECT_DOUBLE_EQ(medium.cardDownscale, 0.9);
  EXPECT_TRUE(medium.allowZoomHand) << "sound values are taken";
  EXPECT_FALSE(medium.allowComboDiscovery);
  // (key, value, taken)
  const std::tuple<const char*, Json, bool> cases[] = {
      {"textureDownscale", 0.05, true}, {"textureDownscale", 1, true},      {"textureDownscale", 2, false},
      {"cardDownscale", 0.6, true},     {"cardDownscale", 0.5, false},      {"effectsComplexity", 0.1, true},
      {"effectsComplexity", 0, false},  {"effectsComplexity", 1.01, false}, {"allowZoomHand", nullptr, false},
      {"noSuchSetting", true, false}};
  // The rows run in order on one object, so a value that is taken stays for the rows after it.
  for (const auto& [key, value, taken] : cases)
    EXPECT_EQ(medium.set(key, value), taken) << key << " " << value;
  // 0.6 was taken and the later 0.5 refused, so 0.6 is what remains.
  EXPECT_EQ(medium.stored("cardDownscale"), Json(0.6));
  DataDirectory::set({});
}

}  // namespace
}  // namespace qv
