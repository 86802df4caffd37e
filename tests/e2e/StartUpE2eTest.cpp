#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ClientRun.h"
#include "core/storage/StorageManager.h"
#include "platform/display/BitmapData.h"
#include "platform/storage/DataDirectory.h"
#include "support/net/TestServerProcess.h"

namespace qv::test {
namespace {

BitmapDataPtr load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return BitmapData::decode(bytes);
}

// The client against the protocol test server, from the launcher to the screen the start-up
// reaches; the screenshots stay in build/screens/e2e/<name>/.
class StartUpE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string content = std::string(QUARVYN_BINARY_DIR) + "/content";
    server = std::make_unique<TestServerProcess>(
        std::vector<std::string>{"--content-dir", content + "/host", "--content-dir", content + "/packaged"});
    ASSERT_TRUE(server->ready());
  }
  std::vector<std::string> serverArguments() const {
    std::string ports;
    for (int port : server->gamePorts()) ports += (ports.empty() ? "" : ",") + std::to_string(port);
    return {"--ports=" + ports, "--httpPort=" + std::to_string(server->httpPort()),
            "--coordinator=127.0.0.1:" + std::to_string(server->coordinatorPort()),
            "--contentHost=" + server->httpBase()};
  }
  // Settings the client finds on its start, as an earlier run would have left them.
  static void storeBefore(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    DataDirectory::set(std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / name / "data");
    {
      StorageManager storage({.ns = "quarvyn"});
      for (const auto& [key, value] : values) storage.setVar(key, value);
    }
    DataDirectory::set({});
  }
  ClientRun run(const std::string& name, int screenshotAt, std::vector<std::string> extra = {}) {
    auto arguments = serverArguments();
    arguments.push_back("--device");
    arguments.push_back("1280x720@320");
    arguments.push_back("--screenshot-at=" + std::to_string(screenshotAt));
    arguments.push_back("--exit-after=" + std::to_string(screenshotAt + 300));
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return ClientRun::start(name, arguments, /*keepData=*/true);
  }
  Json state() const { return server->control("/control/state"); }

  std::unique_ptr<TestServerProcess> server;
};

TEST_F(StartUpE2e, StoredCredentialsLogInAndOpenTheLobby) {
  storeBefore("lobby", {{"host", "127.0.0.1"}, {"user", "alice"}, {"pass", "alice-pass-1"}});
  auto result = run("lobby", 9000);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  auto shot = load(result.screenshotAt(9000));
  ASSERT_TRUE(shot) << result.output;
  EXPECT_EQ(shot->width(), 1280);
  Json served = state();
  EXPECT_EQ(served.value("anomalyCount", -1), 0) << served["anomalies"].dump(1);
}

TEST_F(StartUpE2e, WithoutStoredCredentialsTheLoginSectionOpens) {
  storeBefore("login", {{"host", "127.0.0.1"}});
  auto result = run("login", 8000);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(load(result.screenshotAt(8000))) << result.output;
}

TEST_F(StartUpE2e, AFirstStartShowsTheServerPicker) {
  auto result = run("picker", 8000);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(load(result.screenshotAt(8000))) << result.output;
}

}  // namespace
}  // namespace qv::test
