#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/loop/TimerHandle.h"

namespace qv {

class Loop;

// A test run on the virtual clock tells the test server its time four times a second while signed
// in, so the referee's waits pass on the client's time, not the wall's: a client slowed by a
// loaded machine is never timed out by a server that ran ahead of it, and a fast one never
// outwaits the server. The server answers how far this client's time has run ahead of the
// slowest client's; more than kMaxLeadMs ahead, the clock stands still until the others catch up,
// so the clients of one run wait on one time however unevenly a loaded machine runs them.
class ClockReport {
 public:
  static constexpr double kIntervalMs = 250;
  static constexpr double kMaxLeadMs = 1000;

  using WallNow = std::function<std::chrono::steady_clock::time_point()>;
  // A client that stopped reporting without closing its link would hold this one for ever: once
  // the others' time has not moved at all for this long, the clock runs on alone. A slow client
  // still moves, and every move it makes starts the bound again.
  static constexpr std::chrono::seconds kLongestStill{60};

  explicit ClockReport(Loop& loop, WallNow wallNow = &std::chrono::steady_clock::now);

  // Whether the virtual clock is to stand still for now; while it does, the report goes out on the
  // wall's time, as nothing else would send it.
  bool holding();

 private:
  struct Pace {
    double leadMs = 0;
    bool answerDue = false;
    bool othersMoved = false;  // the lead shrank: while this clock stands, only theirs moves it
  };
  static constexpr std::chrono::milliseconds kHeldReportInterval{50};

  void report();
  void send();

  Loop& loop_;
  WallNow wallNow_;
  TimerHandle timer_;
  std::shared_ptr<Pace> pace_ = std::make_shared<Pace>();  // the answers' callbacks may outlive this
  std::chrono::steady_clock::time_point lastSent_{};
  std::chrono::steady_clock::time_point stillSince_{};
  bool held_ = false;
  bool paced_ = true;
};

}  // namespace qv
