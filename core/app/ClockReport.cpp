/*
 * Reports the client's time on a loop timer and decides from the answers whether the clock must
 * stand. send asks, its completion callback writes the answer into the shared Pace, and holding
 * reads it there. Loop time measures how far the client ran ahead; wall time bounds how long it
 * may be held, since loop time does not move during a hold.
 */
#include "core/app/ClockReport.h"

#include <cstdio>
#include <utility>

#include "core/net/Connection.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"
#include "platform/loop/Loop.h"

namespace qv {

ClockReport::ClockReport(Loop& loop, std::string name, WallNow wallNow)
    : loop_(loop), name_(std::move(name)), wallNow_(std::move(wallNow)) {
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
  lastSent_ = wallNow_();
  // Only the first report after an answer starts the wait; later ones sent meanwhile must not move
  // it, or a silent server would never count as late.
  if (!pace_->answerDue) {
    pace_->askedAtMs = loop_.nowMs();
    pace_->askedAt = lastSent_;
  }
  pace_->answerDue = true;
  std::weak_ptr<Pace> pace = pace_;
  Json params = {{"ms", loop_.nowMs()}};
  if (!name_.empty()) params["name"] = name_;
  Rpc::execute({.procedure = "test.clock",
                .params = std::move(params),
                .complete =
                    [pace](RpcEvent& event) {
                      auto state = pace.lock();
                      if (!state) return;
                      state->answerDue = false;
                      // A server that does not pace its clients, or a lost answer: no wait.
                      const Json* lead = event.data.is_object() && event.data.contains("lead")
                                             ? &event.data["lead"]
                                             : nullptr;
                      const double leadMs = lead && lead->is_number() ? lead->get<double>() : 0;
                      // Stays set until holding reads it, since several answers may come between
                      // two checks. A lead going from 1500 to 1400 counts as movement, 1400 to
                      // 1400 does not.
                      state->othersMoved = state->othersMoved || leadMs < state->leadMs;
                      state->leadMs = leadMs;
                    },
                .connection = connection});
}

bool ClockReport::serverBehind() {
  if (!paced_ || !pace_->answerDue || loop_.nowMs() - pace_->askedAtMs <= kMaxLeadMs) return false;
  // A server that never answers is not waited on for ever.
  if (wallNow_() - pace_->askedAt <= kLongestStill) return true;
  if (!unansweredTold_)
    std::fprintf(stderr,
                 "quarvyn: the server left the clock's report unanswered for %lld s; this clock runs on\n",
                 static_cast<long long>(kLongestStill.count()));
  unansweredTold_ = true;
  return false;
}

bool ClockReport::holding() {
  // Nobody to wait for on a link that is gone.
  if (!signedInLink()) {
    // With both cleared, the tests below let the clock run, and a new link starts without the old
    // one's lead.
    pace_->leadMs = 0;
    pace_->answerDue = false;
  }
  if (serverBehind()) return true;
  if (!paced_ || pace_->leadMs <= kMaxLeadMs) {
    held_ = false;
    return false;
  }
  const auto now = wallNow_();
  if (!held_ || pace_->othersMoved) stillSince_ = now;
  held_ = true;
  pace_->othersMoved = false;
  if (now - stillSince_ > kLongestStill) {
    // Nothing sets this back: from here on neither the lead nor a late answer holds the clock,
    // though the timer goes on reporting.
    paced_ = false;
    std::fprintf(stderr,
                 "quarvyn: the other clients' time stood still for %lld s; this clock runs on alone\n",
                 static_cast<long long>(kLongestStill.count()));
    return false;
  }
  if (!pace_->answerDue && now - lastSent_ >= kHeldReportInterval) send();
  return true;
}

}  // namespace qv
