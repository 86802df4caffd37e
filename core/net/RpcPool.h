#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/net/Rpc.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

// A batch of remote calls run at most maxConnections at a time, with one overall result after
// every member's own callbacks: ON_SUCCESS when none failed, else ON_FAIL, then ON_COMPLETE.
// A running batch keeps itself alive until it finishes. A batch still running after timeoutMs
// fails (its result holds "timedOut"), the members still waiting are destroyed; and the batches
// still running when the link shuts down are destroyed with it.
class RpcPool : public EventDispatcher, public std::enable_shared_from_this<RpcPool> {
 public:
  struct Config {
    bool autoDestroy = false;
    Rpc::Callback complete;
    Rpc::Callback fail;
    Rpc::Callback success;
    std::vector<Rpc::Config> rpcs;
    int maxConnections = 2;
    int timeoutMs = kTimeoutMs;  // 0: none
  };
  static constexpr int kTimeoutMs = 30'000;

  static std::shared_ptr<RpcPool> create(Config config);
  static std::shared_ptr<RpcPool> execute(Config config);
  ~RpcPool() override;

  // A member made from a call configuration, appended to the batch.
  std::shared_ptr<Rpc> getRpc(Rpc::Config config);
  void setRpcList(std::vector<Rpc::Config> configs);
  std::size_t length() const { return members_.size(); }
  void request();
  void destroy();
  bool destroyed() const { return destroyed_; }
  bool running() const { return running_; }
  // At exit: every batch still running is destroyed, so none outlives the link.
  static void destroyRunning();

 private:
  explicit RpcPool(Config& config);
  void startNext();
  void memberCompleted();
  void finish();
  void timedOut();
  void stopTimer();

  int maxConnections_;
  bool autoDestroy_;
  bool destroyed_ = false;
  bool running_ = false;
  std::vector<std::shared_ptr<Rpc>> members_;
  std::vector<Subscription> memberListeners_;
  std::deque<std::shared_ptr<Rpc>> queue_;
  std::size_t completed_ = 0;
  std::size_t failed_ = 0;
  std::vector<Subscription> callbacks_;
  std::shared_ptr<RpcPool> keepAlive_;
  int timeoutMs_;
  TimerHandle timer_;
  bool timedOut_ = false;
};

}  // namespace qv
