#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// A batch of the play controller's remote calls with one outcome: at most two in flight, each
// call's handler run (for a failed reply too) before the batch counts it, then done(true) when
// none failed. Over the connection it is one RpcPool; where the play service's calls were
// redirected (tests, tools) the calls go there instead.
class PlayBatch {
 public:
  struct Call {
    std::string procedure;
    // ok tells a reply from a failure; data is the reply's data (null on a failure).
    std::function<void(bool ok, const Json& data)> completed;
  };
  using Done = std::function<void(bool ok)>;
  static constexpr int kInFlight = 2;

  PlayBatch() = delete;
  // The returned handle holds the batch; dropping it before the outcome leaves the replies unheard.
  static std::shared_ptr<void> run(std::vector<Call> calls, Done done);
};

}  // namespace qv
