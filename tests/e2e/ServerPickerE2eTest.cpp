#include <gtest/gtest.h>

#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The server picker of a first start against the test server's list and status pages.
class ServerPickerE2e : public ServerRunTest {
 protected:
  int listRequests() const {
    int count = 0;
    const Json log = server->control("/control/log");
    for (const auto& entry : log["entries"])
      if (entry.value("kind", "") == "http" && entry.value("path", "") == "/servers.json") ++count;
    return count;
  }
};

TEST_F(ServerPickerE2e, ALateStatusStillPreselectsTheServerAndOkConnects) {
  startServer();
  server->control("/control/status?delay_ms=700");
  std::filesystem::remove_all(ClientRun::dataDir("picker-late"));
  auto result =
      run("picker-late", std::string(kUntilLauncherGone) +
                             // The status comes 700 ms late on the wall: OK is pressed once it is
                             // in, however fast the client's clock ran meanwhile.
                             "wait ok\npause 300\nshot picker-probing\ngone preloader 60000\npause 1500\n"
                             "shot picker\ntap ok\n"
                             "wait login 10000\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"picker-probing", "picker"});
  EXPECT_EQ(ClientRun::storedAfter("picker-late", "host"), Json("127.0.0.1"));
}

TEST_F(ServerPickerE2e, WithNoServerUpOkOpensAFreshPickerThatAsksForTheListAgain) {
  startServer();
  server->control("/control/status?status=down");
  std::filesystem::remove_all(ClientRun::dataDir("picker-down"));
  auto result = run("picker-down", std::string(kUntilLauncherGone) +
                                       "wait ok\npause 1500\nshot picker-down\ntap ok\n"
                                       "pause 1500\nwait ok\npause 500\nshot picker-again\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"picker-down", "picker-again"});
  EXPECT_EQ(listRequests(), 2);
  EXPECT_FALSE(ClientRun::storedAfter("picker-down", "host").has_value());
}

}  // namespace
}  // namespace qv::test
