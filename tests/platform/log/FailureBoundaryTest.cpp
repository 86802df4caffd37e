/*
 * Exceptions are thrown out of timers, deferred calls, frame handlers and event listeners to show
 * that the boundary turns each into a report and lets the rest run. The fixture installs a
 * reporter that gathers "where | what" lines, and the tests compare those lines. The last test
 * replaces it with a reporter that fails itself, where the log takes over so that reporting cannot
 * recurse.
 */
#include "platform/log/FailureBoundary.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class FailureBoundaryTest : public test::VirtualLoopTest {
 protected:
  FailureBoundaryTest() {
    FailureBoundary::setReporter([this](const std::string& where, const std::string& what) {
      reports.push_back(where + " | " + what);
    });
  }
  // The reporter is shared by the process and its lambda captures this, so it must be removed
  // before the fixture's vector goes.
  ~FailureBoundaryTest() override { FailureBoundary::setReporter(nullptr); }

  std::vector<std::string> reports;
};

[[noreturn]] void badRecord() {
  throw std::runtime_error("type must be string, but is null");
}

// Each way a handler runs on the loop: the failing one is reported, the one after it still runs.
struct Source {
  const char* name;
  const char* where;
  // The returned subscriptions must be held while the loop runs, since dropping one ends its
  // listener. Timers and deferred calls need none and return an empty vector.
  std::function<std::vector<Subscription>(Loop&, bool& ranAfter)> schedule;
};

TEST_F(FailureBoundaryTest, AFailingHandlerIsReportedAndTheLoopGoesOn) {
  const Source sources[] = {
      {"timer", "timer",
       [](Loop& loop, bool& ranAfter) {
         // Both timers are due at 10 ms and run in registration order, so the failing one comes
         // first.
         loop.setTimeout(10, badRecord);
         loop.setTimeout(10, [&ranAfter] { ranAfter = true; });
         return std::vector<Subscription>{};
       }},
      {"deferred", "deferred call",
       [](Loop& loop, bool& ranAfter) {
         loop.defer(badRecord);
         loop.defer([&ranAfter] { ranAfter = true; });
         return std::vector<Subscription>{};
       }},
      {"frame", "event enterFrame",
       [](Loop& loop, bool& ranAfter) {
         std::vector<Subscription> held;
         held.push_back(loop.onFrame(badRecord));
         held.push_back(loop.onFrame([&ranAfter] { ranAfter = true; }));
         return held;
       }},
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source.name);
    reports.clear();
    Loop& loop = Loop::resetForTesting();
    bool ranAfter = false;
    auto held = source.schedule(loop, ranAfter);
    // 20 ms covers the timers at 10 ms and the first frame at about 16.7 ms.
    loop.advance(20ms);
    EXPECT_TRUE(ranAfter);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), std::string(source.where) + " | type must be string, but is null");
  }
}

TEST_F(FailureBoundaryTest, AFailingListenerLeavesTheOthersAndStaysRegistered) {
  EventDispatcher dispatcher;
  int calls = 0;
  auto failing = dispatcher.on("onRecord", [&](Event&) {
    ++calls;
    // An int carries no message, hence the text "unknown failure" in the report.
    throw 42;  // not even an exception class
  });
  bool heard = false;
  auto other = dispatcher.on("onRecord", [&](Event&) { heard = true; });
  Event event("onRecord");
  dispatcher.dispatchEvent(event);
  // The second dispatch raises the count to 2, which shows that throwing did not unsubscribe the
  // listener.
  dispatcher.dispatchEvent(event);
  EXPECT_TRUE(heard);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reports, (std::vector<std::string>{"event onRecord | unknown failure",
                                               "event onRecord | unknown failure"}));
}

TEST_F(FailureBoundaryTest, AFailingReporterIsLoggedNotReportedAgain) {
  std::vector<std::string> logged;
  Log::setSink([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  int reportsMade = 0;
  FailureBoundary::setReporter([&](const std::string&, const std::string&) {
    ++reportsMade;
    // A report is already being made here, so this failure goes to the log and reportsMade stays
    // at 1. The throw that follows is logged as well, which gives the two lines in that order.
    FailureBoundary::run("inner", badRecord);  // a report that fails while being made
    throw std::runtime_error("link down");
  });
  EXPECT_FALSE(FailureBoundary::run("timer", badRecord));
  EXPECT_EQ(reportsMade, 1);
  EXPECT_EQ(logged, (std::vector<std::string>{"caught in inner: type must be string, but is null",
                                              "the failure report failed: link down"}));
  // The block on nested reports ends with the failed report, so this one reaches the reporter and
  // the count becomes 2.
  FailureBoundary::run("timer", badRecord);  // the next failure is reported again
  EXPECT_EQ(reportsMade, 2);
  // The sink refers to a local vector and must not stay installed after the test.
  Log::setSink(nullptr);
}

}  // namespace
}  // namespace qv
