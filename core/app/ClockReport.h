#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/TimerHandle.h"

namespace qv {

class Loop;

// A test run on the virtual clock tells the test server its time four times a second while signed
// in, so the referee's waits pass on the client's time, not the wall's: a client slowed by a
// loaded machine is never timed out by a server that ran ahead of it, and a fast one never
// outwaits the server. The server answers how far this client's time has run ahead of the
// slowest client's; more than kMaxLeadMs ahead, the clock stands still until the others catch up,
// so the clients of one run wait on one time however unevenly a loaded machine runs them. Nor does
// the clock run more than kMaxLeadMs ahead of the server itself: a report unanswered for that long
// on the client's time holds it too, so a script's wait on an answer is not used up by a client
// that races through idle frames while a loaded server has not yet read the question.
class ClockReport {
 public:
  static constexpr double kIntervalMs = 250;
  static constexpr double kMaxLeadMs = 1000;

  using WallNow = std::function<std::chrono::steady_clock::time_point()>;
  // A client that stopped reporting without closing its link would hold this one for ever: once
  // the others' time has not moved at all for this long, the clock runs on alone. A slow client
  // still moves, and every move it makes starts the bound again.
  static constexpr std::chrono::seconds kLongestStill{60};

  // name: what the run was started under (--clock-name), so the server can hold the run's other
  // clients for this one from before it starts; empty, the server knows it by its link.
  explicit ClockReport(Loop& loop, std::string name = {}, WallNow wallNow = &std::chrono::steady_clock::now);

  // Whether the virtual clock is to stand still for now; while it does, the report goes out on the
  // wall's time, as nothing else would send it.
  bool holding();

 private:
  struct Pace {
    double leadMs = 0;
    bool answerDue = false;
    bool othersMoved = false;  // the lead shrank: while this clock stands, only theirs moves it
    double askedAtMs = 0;      // the client's time of the oldest report not yet answered
    std::chrono::steady_clock::time_point askedAt{};  // and the wall's
  };
  static constexpr std::chrono::milliseconds kHeldReportInterval{50};

  void report();
  void send();
  bool serverBehind();

  Loop& loop_;
  std::string name_;
  WallNow wallNow_;
  TimerHandle timer_;
  std::shared_ptr<Pace> pace_ = std::make_shared<Pace>();  // the answers' callbacks may outlive this
  std::chrono::steady_clock::time_point lastSent_{};
  std::chrono::steady_clock::time_point stillSince_{};
  bool held_ = false;
  bool paced_ = true;
  bool unansweredTold_ = false;
};

}  // namespace qv
