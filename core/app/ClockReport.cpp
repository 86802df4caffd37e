#include "core/app/ClockReport.h"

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
  auto connection = ServerLink::connection();
  if (!connection || !connection->connected() || !connection->signedIn()) return;
  Rpc::execute({.procedure = "test.clock", .params = {{"ms", loop_.nowMs()}}, .connection = connection});
}

}  // namespace qv
