/*
 * Command lines are parsed into LaunchOptions and the resulting fields compared. A successful
 * parse fills the options, a refused one leaves them empty and gives an error text, and a request
 * for help sets its own flag. Launch parameters are gathered by name in a JSON object, while
 * device and test settings go to typed fields.
 */
#include "platform/native/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

LaunchOptions parsed(const std::vector<std::string>& args) {
  auto result = LaunchOptions::parse(args);
  // A failed parse is recorded with its reason, and the caller goes on with default options. An
  // ASSERT could not be used here because the function returns a value.
  EXPECT_TRUE(result.options) << result.error;
  return result.options.value_or(LaunchOptions{});
}

TEST(LaunchOptionsTest, LaunchParametersAreKeptByNameInBothForms) {
  // A value may follow the equals sign or come as the next argument, as with the access token.
  // Only the first equals sign separates, so the one inside the referUrl value survives.
  auto options = parsed({"--defaultLanguage=de", "--accessToken", "a.b-c", "--showIntro=1",
                         "--allowFacebookConnect=0", "--referUrl=http://example.org/x?y=1",
                         "--serverHost=play1.example.org", "--userAgent=Agent/1.0 (X11; Linux)"});
  // Names lose their dashes and values stay strings, so showIntro is "1" and not a number.
  EXPECT_EQ(options.parameters, (Json{{"defaultLanguage", "de"},
                                      {"accessToken", "a.b-c"},
                                      {"showIntro", "1"},
                                      {"allowFacebookConnect", "0"},
                                      {"referUrl", "http://example.org/x?y=1"},
                                      {"serverHost", "play1.example.org"},
                                      {"userAgent", "Agent/1.0 (X11; Linux)"}}));
  EXPECT_FALSE(options.device);
  EXPECT_FALSE(options.headless);
}

TEST(LaunchOptionsTest, AnEmptyLaunchParameterIsKeptAsGiven) {
  // Empty is a legal value for this launch parameter, unlike --os= or --languages=, which are
  // refused below.
  EXPECT_EQ(parsed({"--referUrl="}).parameters, (Json{{"referUrl", ""}}));
}

TEST(LaunchOptionsTest, DeviceOsAndLanguagesReproduceADevice) {
  auto options = parsed({"--device", "1280x800@213", "--os=Windows 7", "--languages=de-DE,en"});
  EXPECT_EQ(options.device, (DeviceSpec{1280, 800, 213}));
  EXPECT_EQ(options.osName, "Windows 7");
  EXPECT_EQ(options.languages, (std::vector<std::string>{"de-DE", "en"}));
  // The number after the @ may have a fraction.
  EXPECT_EQ(parsed({"--device=720x1280@320.5"}).device, (DeviceSpec{720, 1280, 320.5}));
}

TEST(LaunchOptionsTest, TestOverridesAreTaken) {
  auto options =
      parsed({"--ports=10137,20137,80", "--coordinator=127.0.0.1:10180", "--contentHost=[::1]:8080",
              "--data-dir=/tmp/q", "--screenshot-dir=build/screens", "--screenshot-at=0,3500",
              "--exit-after=5000", "--virtual-clock", "--clock-name=ranked-bob", "--headless", "--verbose"});
  EXPECT_EQ(options.ports, (std::vector<int>{10137, 20137, 80}));
  EXPECT_EQ(options.coordinator, "127.0.0.1:10180");
  // The brackets around an IPv6 host are kept, which keeps its colons apart from the one before
  // the port.
  EXPECT_EQ(options.contentHost, "[::1]:8080");
  EXPECT_EQ(options.dataDir, "/tmp/q");
  EXPECT_EQ(options.screenshotDir, "build/screens");
  // Zero is accepted as a screenshot time, although --exit-after=0 is refused.
  EXPECT_EQ(options.screenshotAtMs, (std::vector<int>{0, 3500}));
  EXPECT_EQ(options.exitAfterMs, 5000);
  EXPECT_TRUE(options.virtualClock && options.headless && options.verbose);
  EXPECT_EQ(options.clockName, "ranked-bob");
  EXPECT_EQ(parsed({"--coordinator=localhost"}).coordinator, "localhost");
}

TEST(LaunchOptionsTest, MalformedArgumentsAreRefusedWithAReason) {
  // Many rows sit just past a limit: port 0 and 65536 around the valid range, nine ports, a clock
  // name of 65 characters. Others have the wrong shape, such as a trailing comma, text after the
  // last number, a line break in a value, or a value given to a plain flag. In the row with
  // --device followed by --headless, the next option is not taken as the missing value.
  const std::vector<std::vector<std::string>> cases = {
      {"--unknown=1"},
      {"stray"},
      {"-v"},
      {"--device=1280x720"},
      {"--device=1280x720@0"},
      {"--device=0x720@160"},
      {"--device=1280x@160"},
      {"--device=99999x720@160"},
      {"--device=1280x720@abc"},
      {"--device=1280x720@160dpi"},
      {"--device"},
      {"--device", "--headless"},
      {"--ports=0"},
      {"--ports=80,"},
      {"--ports=1,2,3,4,5,6,7,8,9"},
      {"--ports=65536"},
      {"--coordinator=-evil"},
      {"--coordinator=host:0"},
      {"--coordinator=host:99999"},
      {"--coordinator=a b"},
      {"--coordinator=host/path"},
      {"--contentHost=[zz]:80"},
      {"--languages=en US"},
      {"--languages="},
      {"--os="},
      {"--exit-after=0"},
      {"--screenshot-at=-1"},
      {"--data-dir="},
      {"--clock-name="},
      {"--clock-name=" + std::string(65, 'n')},
      {"--headless=yes"},
      {"--userAgent=a\nb"},
      {"--accessToken=" + std::string(5000, 'x')},
  };
  for (const auto& args : cases) {
    auto result = LaunchOptions::parse(args);
    EXPECT_FALSE(result.options) << args.front();
    // A refusal must come with a text that can be shown to the user.
    EXPECT_FALSE(result.error.empty()) << args.front();
  }
}

TEST(LaunchOptionsTest, HelpStopsWithTheUsage) {
  // Help wins over the valid flag before it, so no options come back to start with.
  auto result = LaunchOptions::parse({"--headless", "--help"});
  EXPECT_TRUE(result.help);
  EXPECT_FALSE(result.options);
  auto usage = LaunchOptions::usage();
  for (const char* name : {"--defaultLanguage", "--userAgent", "--device", "--ports", "--virtual-clock"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

TEST(LaunchOptionsTest, ArgvSkipsTheProgramName) {
  // The count of 3 includes the program name. Parsed as an argument it would be refused like
  // "stray" above, so success shows that it was skipped.
  const char* argv[] = {"quarvyn", "--headless", "--device=800x480@240"};
  auto result = LaunchOptions::parse(3, argv);
  ASSERT_TRUE(result.options);
  EXPECT_TRUE(result.options->headless);
  EXPECT_EQ(result.options->device, (DeviceSpec{800, 480, 240}));
}

}  // namespace
}  // namespace qv
