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
  ClockReport report(loop(), "ranked-bob");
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
    EXPECT_EQ(sent[0].body["data"]["name"], "ranked-bob");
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

// A loaded machine may run the other client very slowly, never not at all: the hold lasts while
// their time moves, however long, and ends only once it has stood still for the whole bound.
TEST_F(ClockReportTest, AHoldLastsWhileTheOthersMoveAndEndsOnceTheyStandStill) {
  auto& socket = signedIn();
  auto wall = std::chrono::steady_clock::time_point{};
  ClockReport report(loop(), {}, [&] { return wall; });
  loop().advance(std::chrono::milliseconds(250));
  auto answer = [&](double lead) {
    auto sent = reportsSent(socket);
    ASSERT_EQ(sent.size(), 1u) << "a held clock still reports, on the wall's time";
    socket.feed(
        serverFrame({{"rpcId", sent[0].headers["rpcId"]}}, {{"success", true}, {"data", {{"lead", lead}}}}));
    loop().flush();
  };
  answer(9000);
  ASSERT_TRUE(report.holding());
  const auto step = ClockReport::kLongestStill * 3 / 4;
  // Each look past the report interval sends one; the answer is seen at the next look.
  for (double lead : {8000, 6000, 4000, 2000, 2000}) {
    wall += step;
    EXPECT_TRUE(report.holding()) << "before a lead of " << lead;
    answer(lead);
  }
  wall += step;
  EXPECT_TRUE(report.holding()) << "still for less than the bound";
  answer(2000);
  wall += step;
  EXPECT_FALSE(report.holding()) << "still for longer than the bound: this clock runs on alone";
}

// A loaded server may take seconds to read a question: the client's time does not race on past
// what the server has answered, yet a server that never answers is not waited on for ever.
TEST_F(ClockReportTest, AReportLeftUnansweredHoldsTheClockUntilItsAnswerOrTheBound) {
  auto& socket = signedIn();
  auto wall = std::chrono::steady_clock::time_point{};
  ClockReport report(loop(), {}, [&] { return wall; });
  loop().advance(std::chrono::milliseconds(250));
  auto first = reportsSent(socket);
  ASSERT_EQ(first.size(), 1u);
  loop().advance(std::chrono::milliseconds(static_cast<int>(ClockReport::kMaxLeadMs)));
  EXPECT_FALSE(report.holding()) << "answered within the lead it may have";
  loop().advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(report.holding()) << "unanswered for longer than the lead";
  socket.feed(
      serverFrame({{"rpcId", first[0].headers["rpcId"]}}, {{"success", true}, {"data", {{"lead", 0}}}}));
  loop().flush();
  EXPECT_FALSE(report.holding()) << "the answer came";
  reportsSent(socket);
  loop().advance(std::chrono::milliseconds(250 + static_cast<int>(ClockReport::kMaxLeadMs)));
  ASSERT_TRUE(report.holding());
  wall += ClockReport::kLongestStill + std::chrono::seconds(1);
  EXPECT_FALSE(report.holding()) << "never answered: the clock runs on";
}

}  // namespace
}  // namespace qv
