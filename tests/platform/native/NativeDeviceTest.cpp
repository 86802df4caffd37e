/*
 * Checks how a device profile is put together from the machine, the locale variables and the
 * launch options. fromMachine() looks at the environment when it is called, so a test sets its
 * variables first and asks for a profile afterwards. The result of resolve() is held against a
 * machine profile taken in the same test, because a field without an override must come from
 * there.
 */
#include "platform/native/NativeDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/native/LaunchOptions.h"

namespace qv {
namespace {

class NativeDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(NativeDeviceTest, TheMachineReportsAResolutionDensityAndNames) {
  auto profile = NativeDevice::fromMachine();
  EXPECT_GT(profile.resolutionX, 0);
  EXPECT_GT(profile.resolutionY, 0);
  EXPECT_GT(profile.dpi, 0);  // the offscreen display reports none: the fallback
  EXPECT_EQ(profile.osName.rfind("Linux", 0), 0u) << profile.osName;
  EXPECT_FALSE(profile.manufacturer.empty());
  EXPECT_FALSE(profile.processor.empty());
  EXPECT_FALSE(profile.languages.empty());
}

TEST_F(NativeDeviceTest, LanguagesComeFromTheLocaleAndDefaultToEnglish) {
  setenv("LANG", "de_DE.UTF-8", 1);
  // The encoding after the dot is dropped and the underscore becomes a hyphen, so de_DE.UTF-8
  // gives de-DE.
  EXPECT_EQ(NativeDevice::fromMachine().languages.front(), "de-DE");
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LANGUAGE");
  unsetenv("LC_ALL");
  // The C locale names no language, so the list is the single fallback entry.
  EXPECT_EQ(NativeDevice::fromMachine().languages, (std::vector<std::string>{"en"}));
}

TEST_F(NativeDeviceTest, OverridesReplaceWhatTheyNameAndKeepAPortraitResolutionAsGiven) {
  auto options =
      LaunchOptions::parse({"--device=720x1280@320", "--os=Windows 7", "--languages=pt-BR,en"}).options;
  ASSERT_TRUE(options);
  auto machine = NativeDevice::fromMachine();
  auto profile = NativeDevice::resolve(*options);
  // 720 by 1280 is higher than wide, and the two numbers must not be swapped into landscape.
  EXPECT_EQ(profile.resolutionX, 720);
  EXPECT_EQ(profile.resolutionY, 1280);
  EXPECT_EQ(profile.dpi, 320);
  EXPECT_EQ(profile.osName, "Windows 7");
  EXPECT_EQ(profile.languages, (std::vector<std::string>{"pt-BR", "en"}));
  EXPECT_EQ(profile.processor, machine.processor);
  EXPECT_EQ(profile.manufacturer, machine.manufacturer);
}

}  // namespace
}  // namespace qv
