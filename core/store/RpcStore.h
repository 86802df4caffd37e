#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/store/Store.h"
#include "platform/loop/Timer.h"

namespace qv {

class Connection;
class Rpc;
class RpcEvent;

// A store filled by one reusable remote call. With an interval it polls: a full interval after
// each delivery it loads again while the connection is up, and checks again one interval later
// while it is down. A failure reply from the server stops polling until a later delivery; a call
// the connection lost (the link dropped before the reply) keeps polling, so the store picks up
// again once the link is back.
class RpcStore : public Store {
 public:
  struct Config : Store::Config {
    std::string rpc;                         // "path.method": the first dot becomes a colon
    std::string action;                      // "path:method", used without rpc
    int interval = 0;                        // seconds between polls; 0: no polling
    std::shared_ptr<Connection> connection;  // default: the application's
    // A load asked while one runs is kept, its parameters laid over those kept before, and sent
    // once the running call ends (or its reply has passed the filter); that reply is then dropped
    // as stale; a load that asks for nothing the running one does not is dropped. Without it
    // such a load is ignored.
    bool latestWins = false;
  };

  explicit RpcStore(const Config& config);
  ~RpcStore() override;

  // Ignored while a load runs (its extra parameters too) unless latestWins; else merges the extra parameters
  // into params for good, sends the call and announces "onLoad".
  void load(const Json& extraParams = Json()) override;
  void destroy() override;

  bool loading() const { return loading_; }
  bool loadQueued() const { return queued_.has_value(); }
  bool polling() const { return pollTimer_ && pollTimer_->running(); }
  const std::shared_ptr<Rpc>& rpc() const { return rpc_; }

 protected:
  void onDataReady(Json data) override;

 private:
  void replied(RpcEvent& event);
  void failed(RpcEvent& event);
  void restartPoll();
  void poll();
  // The running call already asks for every one of these values.
  bool asksNothingNew(const Json& extraParams);
  // Sends the queued load in place of the ended one; false when none is queued.
  bool sendQueued();

  std::shared_ptr<Rpc> rpc_;
  std::weak_ptr<Connection> connection_;
  std::unique_ptr<Timer> pollTimer_;
  Subscription pollSubscription_;
  bool loading_ = false;
  bool latestWins_ = false;
  std::optional<Json> queued_;
};

}  // namespace qv
