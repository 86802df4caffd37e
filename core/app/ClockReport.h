#pragma once

#include "platform/loop/TimerHandle.h"

namespace qv {

class Loop;

// A test run on the virtual clock tells the test server its time four times a second while signed
// in, so the referee's waits pass on the client's time, not the wall's: a client slowed by a
// loaded machine is never timed out by a server that ran ahead of it, and a fast one never
// outwaits the server.
class ClockReport {
 public:
  static constexpr double kIntervalMs = 250;

  explicit ClockReport(Loop& loop);

 private:
  void report();

  Loop& loop_;
  TimerHandle timer_;
};

}  // namespace qv
