#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ServerRunTest.h"
#include "core/build/GooglePlayPromotionProvider.h"
#include "shell/login/SocialBar.h"

namespace qv::test {
namespace {

bool anyFileHolds(const std::filesystem::path& dir, const std::string& text) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.find(text) != std::string::npos) return true;
  }
  return false;
}

// The client against the protocol test server, driven by scripts as a player would drive it.
class StartUpE2e : public ServerRunTest {};

TEST_F(StartUpE2e, AFirstStartPicksTheServerLogsInAndTheNextStartLogsInAlone) {
  startServer();
  std::filesystem::remove_all(ClientRun::dataDir("first-start"));
  std::string first = std::string(kUntilLauncherGone) +
                      "wait ok\npause 1000\nshot picker\ntap ok\n"
                      "wait login 10000\npause 800\nshot login\n"
                      "tap user\ntype " +
                      kAlice + "\ntap pass\ntype " + kAlicePass + "\nshot login-typed\ntap login\n" +
                      kUntilLobby + "shot lobby\n";
  auto result = run("first-start", first);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"picker", "login", "login-typed", "lobby"});
  // Exited from the lobby, the store was closed: every setting is in the main file, none only in
  // a log that damage could wipe.
  auto log = ClientRun::dataDir("first-start") / "quarvyn.sqlite-wal";
  EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);
  EXPECT_EQ(ClientRun::storedAfter("first-start", "host"), Json("127.0.0.1"));
  EXPECT_EQ(ClientRun::storedAfter("first-start", "user"), Json(kAlice));
  // The password is kept for the next start, but in no file in the clear.
  EXPECT_EQ(ClientRun::storedAfter("first-start", "pass"), Json(kAlicePass));
  EXPECT_FALSE(anyFileHolds(ClientRun::dataDir("first-start"), kAlicePass));

  // What the first start left: no picker, no login form, straight to the lobby.
  std::filesystem::remove_all(ClientRun::dataDir("second-start"));
  std::filesystem::create_directories(ClientRun::dataDir("second-start").parent_path());
  std::filesystem::copy(ClientRun::dataDir("first-start"), ClientRun::dataDir("second-start"),
                        std::filesystem::copy_options::recursive);
  auto second = run("second-start", std::string(kUntilLauncherGone) + kUntilLobby + "shot lobby\n");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  expectShots(second, {"lobby"});
  EXPECT_EQ(commandCount("auth:login"), 2);
  expectNoAnomalies();
}

TEST_F(StartUpE2e, LoggingOutAndExitingAskFirst) {
  startServer();
  ClientRun::storeBefore("log-out", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  // The client ends itself on the exit question's OK, before the script would end with 7.
  auto result =
      run("log-out",
          std::string(kUntilLauncherGone) + kUntilLobby +
              // The question, its heading and its two answers, log out and exit.
              "tap logout\nexpect heading Log out or exit?\nexpect message log out, or leave the game\n"
              "shot log-out-question\ntap ok\n"
              "wait login 10000\npause 1000\nshot logged-out\n"
              // The login section points the server button out; the player closes that tip.
              "tap closeTip\npause 1000\n"
              "tap exit\nexpect message leave the game\nshot exit-question\ntap ok\npause 5000\nexit 7\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"log-out-question", "logged-out", "exit-question"});
  EXPECT_EQ(commandCount("auth:logout"), 1);
  EXPECT_FALSE(ClientRun::storedAfter("log-out", "user").has_value());
  expectNoAnomalies();
}

TEST_F(StartUpE2e, ARegistrationOpensTheLobbyOnTheWelcomePage) {
  startServer();
  ClientRun::storeBefore("registration", {{"host", "127.0.0.1"}});
  auto result = run("registration", std::string(kUntilLauncherGone) +
                                        "wait register 10000\ntap register\nwait confirmPass\npause 1000\n"
                                        "tap firstName\ntype Dora\ntap lastName\ntype Dunn\n"
                                        "tap userName\ntype dora\ntap mail\ntype dora@example.org\n"
                                        "tap pass\ntype dora-pass-1\ntap confirmPass\ntype dora-pass-1\n"
                                        "tap agreeCheck\nshot registration\ntap ok\n"
                                        "wait go_button 20000\npause 1000\nshot welcome-page\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"registration", "welcome-page"});
  EXPECT_EQ(commandCount("auth:register"), 1);
  EXPECT_EQ(ClientRun::storedAfter("registration", "user"), Json("dora"));
  expectNoAnomalies();
}

// An opener program that notes each address it is given, in place of the system browser.
std::filesystem::path recordingOpener(const std::string& name, const std::filesystem::path& record) {
  auto program = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / (name + "-opener.sh");
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::remove(record);
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record.string() << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  return program;
}

std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(StartUpE2e, AnOlderMajorContentVersionForcesTheUpdateWindowWhoseOkOpensTheStore) {
  startServer({"--content-version", "4.0.0.1"});
  ClientRun::storeBefore("update", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto record = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / "update-opened.txt";
  auto opener = recordingOpener("update", record);
  auto result = run("update",
                    std::string(kUntilLauncherGone) +
                        "expect message new version\npause 500\nshot update-window\ntap ok\npause 3000\n",
                    {}, "1280x720@320", {"--url-opener=" + opener.string()});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"update-window"});
  EXPECT_EQ(contentsOf(record), std::string(GooglePlayPromotionProvider::kStorePage) + "\n");
  // The start stops there: nobody logged in.
  EXPECT_EQ(commandCount("auth:login"), 0);
}

TEST_F(StartUpE2e, ASocialButtonOfTheLoginScreenOpensItsPage) {
  startServer();
  ClientRun::storeBefore("social", {{"host", "127.0.0.1"}});
  auto record = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / "social-opened.txt";
  auto opener = recordingOpener("social", record);
  auto result = run(
      "social", std::string(kUntilLauncherGone) + "wait login 10000\npause 800\ntap twitter\npause 3000\n",
      {}, "1280x720@320", {"--url-opener=" + opener.string()});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(contentsOf(record), SocialBar::Addresses{}.twitter + "\n");
}

TEST_F(StartUpE2e, AServerUnreachableOnEveryPortOffersRetryAndAnotherServer) {
  startServer();
  ClientRun::storeBefore("unreachable", {{"host", "127.0.0.1"}});
  std::string closed =
      std::to_string(ClientRun::closedPort()) + "," + std::to_string(ClientRun::closedPort());
  auto result = run("unreachable",
                    std::string(kUntilLauncherGone) +
                        "expect message Connection to server failed!\nexpect heading Connection failed\n"
                        "pause 500\nshot unreachable\n"
                        // Retry tries again and ends on the same box.
                        "tap ok\ngone message 5000\nexpect message Connection to server failed!\n"
                        // The other choice opens the server picker.
                        "tap cancel\nwait serverHost 10000\npause 500\nshot picker-after-unreachable\n",
                    closed);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"unreachable", "picker-after-unreachable"});
}

// One start-up call the server never answers: the batch gives up after its time-out, the wait box
// goes, and the retry asks again and gets the game data.
TEST_F(StartUpE2e, AStartUpCallNeverAnsweredTimesOutAndItsRetryLoadsTheData) {
  startServer({"--fault", "unanswered=card:getAllFrames,1"});
  ClientRun::storeBefore("batch-timeout", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto result =
      run("batch-timeout", std::string(kUntilLauncherGone) +
                               "wait message 45000\nexpect message did not arrive from the server in time\n"
                               "pause 500\nshot data-timed-out\ntap ok\ngone message 5000\n" +
                               kUntilLobby + "shot lobby-after-retry\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"data-timed-out", "lobby-after-retry"});
  EXPECT_EQ(callCount("card:getAllFrames"), 2) << "asked once more by the retry";
  expectNoAnomalies();
}

TEST_F(StartUpE2e, ADeniedLogInShowsItsMessageOnTheLoginSection) {
  startServer();
  ClientRun::storeBefore("denied", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", "not-her-password"}});
  auto result = run("denied", std::string(kUntilLauncherGone) +
                                  "expect message The password is wrong.\nexpect heading Warning\nwait "
                                  "login\npause 500\nshot denied\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"denied"});
  EXPECT_TRUE(state()["sessions"].empty() || state()["sessions"][0]["user"].is_null());
}

// The main road on other screens: every button a player needs is on the stage and uncovered (a
// scripted tap on a covered object fails the run).
class StartUpOnDeviceE2e : public StartUpE2e, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpOnDeviceE2e, PickerLogInLobbyAndLogOut) {
  std::string device = GetParam();
  std::string name = "device-" + device.substr(0, device.find('@'));
  startServer();
  std::filesystem::remove_all(ClientRun::dataDir(name));
  std::string script = std::string(kUntilLauncherGone) +
                       "wait ok\npause 1000\nshot picker\ntap ok\n"
                       "wait login 10000\npause 800\nshot login\n"
                       "tap user\ntype " +
                       kAlice + "\ntap pass\ntype " + kAlicePass + "\ntap login\n" + kUntilLobby +
                       "shot lobby\ntap logout\nexpect heading Log out or exit?\ntap ok\nwait login 10000\n";
  auto result = run(name, script, {}, device);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"picker", "login", "lobby"}, std::stoi(device));
}

INSTANTIATE_TEST_SUITE_P(Screens, StartUpOnDeviceE2e,
                         ::testing::Values("800x480@240", "1024x768@160", "1920x1080@440", "2560x1600@320"));

}  // namespace
}  // namespace qv::test
