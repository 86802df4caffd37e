#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/RpcEvent.h"
#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

class Connection;
class ConnectionEvent;

// One remote call: sends the procedure and its parameters with the call's id, and reports the
// reply that repeats that id as ON_SUCCESS or ON_FAIL, then ON_COMPLETE. While it waits the
// connection holds it, so a call started and forgotten still hears its reply. A call whose frame
// the connection lost fails with kLostError instead of waiting for ever.
class Rpc : public EventDispatcher, public std::enable_shared_from_this<Rpc> {
 public:
  using Callback = std::function<void(RpcEvent&)>;

  struct Config {
    std::string action;     // "path:method"
    std::string procedure;  // "path.method": the first dot becomes a colon; wins over action
    Json params;
    bool autoDestroy = false;
    Json callbackParams;  // keys laid over every result
    Callback complete;
    Callback success;
    Callback fail;
    Callback error;
    std::shared_ptr<Connection> connection;  // default: the application's
  };

  static constexpr const char* kLostError = "The connection to the server was lost before the reply came.";

  static std::shared_ptr<Rpc> create(Config config);
  // Makes the call, requests it, and lets it free itself after its reply.
  static std::shared_ptr<Rpc> execute(Config config);
  ~Rpc() override;

  // Sends the call; given parameters replace the configured ones for this request.
  void request(const Json& params = nullptr);
  void destroy();
  bool destroyed() const { return destroyed_; }

  std::int64_t rpcId() const { return rpcId_; }
  const std::string& action() const { return action_; }
  const Json& params() const { return params_; }
  const Json& reqParams() const { return reqParams_; }
  bool autoDestroy() const { return autoDestroy_; }
  bool listening() const { return !listeners_.empty(); }
  // Calls sent and not yet answered, on any connection.
  static std::size_t waiting();

 private:
  explicit Rpc(Config config);
  void bindCallbacks(Config& config);
  void listen(Connection& connection);
  void stopListening();
  void replied(const ConnectionEvent& event);
  void lost(const ConnectionEvent& event);
  void finish(bool success, Json result);
  void raise(EventType<RpcEvent> type, const Json& result);

  std::int64_t rpcId_;
  std::string action_;
  Json params_;
  Json reqParams_;
  Json callbackParams_;
  bool autoDestroy_;
  bool destroyed_ = false;
  std::weak_ptr<Connection> connection_;  // weak: a waiting call must not keep the connection
  std::vector<Subscription> callbacks_;
  std::vector<Subscription> listeners_;
};

}  // namespace qv
