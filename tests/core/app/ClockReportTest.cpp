#include "core/app/ClockReport.h"

#include <gtest/gtest.h>

#include "../net/ConnectionFixture.h"

namespace qv {
namespace {

using test::serverFrame;

// The clock's report on a signed-in link, and what the test server's answer does to the clock.
class ClockReportTest : public test::ConnectionFixture {
 protected:
  // The reports written since the last look.
  std::vector<test::WireItem> reportsSent(test::ScriptedSocket& socket) {
    auto found = calls(socket);
    std::erase_if(found,
                  [](const test::WireItem& call) { return call.body.value("action", "") != "test:clock"; });
    return found;
  }
  test::ScriptedSocket& signedIn() {
    auto& socket = open();
    signIn(socket, "s1");
    loop().flush();
    socket.takeWritten();
    return socket;
  }
};

TEST_F(ClockReportTest, ReportsOnlyWhileSignedInAndStandsStillOnlyWhenFarAhead) {
  auto& socket = open();
  ClockReport report(loop());
  loop().advance(std::chrono::milliseconds(500));
  EXPECT_TRUE(reportsSent(socket).empty()) << "not signed in: nothing to report to";
  signIn(socket, "s1");
  loop().flush();
  socket.takeWritten();
  // (the answer's data, whether the clock stands still after it)
  const std::vector<std::pair<Json, bool>> answers = {
      {{{"lead", 1500}}, true},  {{{"lead", 1000}}, false},  {{{"lead", 250.5}}, false},
      {{{"lead", 99999}}, true}, {{{"lead", "far"}}, false}, {nullptr, false},
      {{{"lead", 4000}}, true},  {Json::array({1}), false},
  };
  for (const auto& [data, holds] : answers) {
    loop().advance(std::chrono::milliseconds(250));
    auto sent = reportsSent(socket);
    ASSERT_EQ(sent.size(), 1u) << data.dump();
    EXPECT_EQ(sent[0].body["data"]["ms"], loop().nowMs());
    socket.feed(serverFrame({{"rpcId", sent[0].headers["rpcId"]}}, {{"success", true}, {"data", data}}));
    loop().flush();
    EXPECT_EQ(report.holding(), holds) << data.dump();
  }
}

TEST_F(ClockReportTest, ALostLinkEndsTheWait) {
  auto& socket = signedIn();
  ClockReport report(loop());
  loop().advance(std::chrono::milliseconds(250));
  auto sent = reportsSent(socket);
  ASSERT_EQ(sent.size(), 1u);
  socket.feed(
      serverFrame({{"rpcId", sent[0].headers["rpcId"]}}, {{"success", true}, {"data", {{"lead", 5000}}}}));
  loop().flush();
  ASSERT_TRUE(report.holding());
  socket.peerClose();
  loop().flush();
  EXPECT_FALSE(report.holding()) << "nobody to wait for on a link that is gone";
}

}  // namespace
}  // namespace qv
