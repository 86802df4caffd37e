#include "core/app/ClockReport.h"

#include <cstdio>

#include "core/net/Connection.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"
#include "platform/loop/Loop.h"

namespace qv {

ClockReport::ClockReport(Loop& loop) : loop_(loop) {
  timer_ = loop_.after(kIntervalMs, [this] { report(); });
}

void ClockReport::report() {
  timer_ = loop_.after(kIntervalMs, [this] { report(); });
  send();
}

namespace {
std::shared_ptr<Connection> signedInLink() {
  auto connection = ServerLink::connection();
  return connection && connection->connected() && connection->signedIn() ? connection : nullptr;
}
}  // namespace

void ClockReport::send() {
  auto connection = signedInLink();
  if (!connection) return;
  lastSent_ = std::chrono::steady_clock::now();
  pace_->answerDue = true;
  std::weak_ptr<Pace> pace = pace_;
  Rpc::execute({.procedure = "test.clock",
                .params = {{"ms", loop_.nowMs()}},
                .complete =
                    [pace](RpcEvent& event) {
                      auto state = pace.lock();
                      if (!state) return;
                      state->answerDue = false;
                      // A server that does not pace its clients, or a lost answer: no wait.
                      const Json* lead = event.data.is_object() && event.data.contains("lead")
                                             ? &event.data["lead"]
                                             : nullptr;
                      state->leadMs = lead && lead->is_number() ? lead->get<double>() : 0;
                    },
                .connection = connection});
}

bool ClockReport::holding() {
  // Nobody to wait for on a link that is gone.
  if (!signedInLink()) pace_->leadMs = 0;
  if (!paced_ || pace_->leadMs <= kMaxLeadMs) {
    held_ = false;
    return false;
  }
  const auto now = std::chrono::steady_clock::now();
  if (!held_) {
    held_ = true;
    heldSince_ = now;
  }
  if (now - heldSince_ > kLongestHold) {
    paced_ = false;
    std::fprintf(stderr,
                 "quarvyn: the other clients' time stood still for %lld s; this clock runs on alone\n",
                 static_cast<long long>(kLongestHold.count()));
    return false;
  }
  if (!pace_->answerDue && now - lastSent_ >= kHeldReportInterval) send();
  return true;
}

}  // namespace qv
