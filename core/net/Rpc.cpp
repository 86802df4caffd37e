/*
 * Sends a remote call over the connection and matches the answer to it by rpcId. request()
 * registers listeners on the connection and sends; replied() or lost() then picks out this call's
 * event, and finish() stops listening and raises the outcome followed by ON_COMPLETE. The
 * listeners hold the call strongly while the call holds the connection weakly, so removing them
 * may release the last owner. The count of waiting calls rises and falls with those listeners.
 */
#include "core/net/Rpc.h"

#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "platform/log/Log.h"

namespace qv {

namespace {

std::int64_t nextRpcId() {
  static std::int64_t counter = 0;  // one id per call object for the whole run
  return ++counter;
}

// Only the first dot changes: "shop.item.buy" becomes "shop:item.buy".
std::string actionOf(const Rpc::Config& config) {
  if (config.procedure.empty()) return config.action;
  std::string action = config.procedure;
  if (auto dot = action.find('.'); dot != std::string::npos) action[dot] = ':';
  return action;
}

// Gives 0 when the headers or an integer rpcId are absent; ids start at 1, so 0 matches no call.
std::int64_t replyRpcId(const ConnectionEvent& event) {
  auto headers = event.params.find("headers");
  if (headers == event.params.end() || !headers->is_object()) return 0;
  auto it = headers->find("rpcId");
  return it != headers->end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

}  // namespace

std::shared_ptr<Rpc> Rpc::create(Config config) {
  auto rpc = std::shared_ptr<Rpc>(new Rpc(config));
  rpc->bindCallbacks(config);
  return rpc;
}

std::shared_ptr<Rpc> Rpc::execute(Config config) {
  config.autoDestroy = true;
  auto rpc = create(std::move(config));
  rpc->request();
  return rpc;
}

Rpc::Rpc(Config config)
    : rpcId_(nextRpcId()),
      action_(actionOf(config)),
      params_(std::move(config.params)),
      callbackParams_(std::move(config.callbackParams)),
      autoDestroy_(config.autoDestroy),
      connection_(config.connection ? config.connection : ServerLink::connection()) {}

void Rpc::bindCallbacks(Config& config) {
  // Bound first, so they run before listeners added later (a batch's).
  std::pair<EventType<RpcEvent>, Callback*> bindings[] = {{RpcEvent::ON_COMPLETE, &config.complete},
                                                          {RpcEvent::ON_SUCCESS, &config.success},
                                                          {RpcEvent::ON_FAIL, &config.fail},
                                                          {RpcEvent::ON_ERROR, &config.error}};
  for (auto& [type, callback] : bindings)
    if (*callback)
      callbacks_.push_back(on(type, [fn = std::move(*callback)](RpcEvent& event) { fn(event); }));
}

void Rpc::request(const Json& params) {
  if (destroyed_) return;
  reqParams_ = params;
  auto connection = connection_.lock();
  if (!connection) {
    // No link to send on: the call fails on the next turn rather than waiting for ever.
    Loop::main().defer([self = shared_from_this()] {
      // Being deferred, the failure reaches the callbacks after request() has returned; the
      // captured pointer keeps the call alive until then, and it may have been destroyed
      // meanwhile.
      if (!self->destroyed_) self->finish(false, {{"success", false}, {"errors", {kLostError}}});
    });
    return;
  }
  // Listening comes before sending, so a reply or loss reported during say() is still heard.
  listen(*connection);
  connection->say({{"action", action_}, {"data", params.is_null() ? params_ : params}}, {{"rpcId", rpcId_}});
}

namespace {
std::size_t& waitingCalls() {
  static std::size_t count = 0;
  return count;
}
}  // namespace

std::size_t Rpc::waiting() {
  return waitingCalls();
}

// A connection that goes lets its waiting calls go with it.
Rpc::~Rpc() {
  stopListening();
}

void Rpc::listen(Connection& connection) {
  // A second request() while waiting adds no listeners, so the call is counted once and the first
  // reply with its id finishes it.
  if (!listeners_.empty()) return;
  ++waitingCalls();
  // The one strong registration: the connection keeps a waiting call alive until its reply.
  auto self = shared_from_this();
  listeners_.push_back(connection.on(ConnectionEvent::ON_RPC_RESPONSE,
                                     [self](ConnectionEvent& event) { self->replied(event); }));
  listeners_.push_back(
      connection.on(ConnectionEvent::ON_RPC_LOST, [self](ConnectionEvent& event) { self->lost(event); }));
}

void Rpc::stopListening() {
  // finish(), destroy() and the destructor all come here; this check lets the count drop only once
  // for each listen().
  if (listeners_.empty()) return;
  --waitingCalls();
  listeners_.clear();
}

void Rpc::replied(const ConnectionEvent& event) {
  // Each waiting call hears the replies to the others too, so the id decides whose it is.
  if (destroyed_ || replyRpcId(event) != rpcId_) return;
  static const Json none;
  auto body = event.params.find("data");
  const Json& data = body != event.params.end() ? *body : none;
  Json result = Json::object();
  // Only these four keys are passed on. A body that is not an object leaves the result empty and
  // counts as a failure.
  if (data.is_object())
    for (const char* key : {"data", "success", "errors", "flags"})
      if (auto it = data.find(key); it != data.end()) result[key] = *it;
  finish(data.is_object() && isTruthy(data.value("success", Json())), std::move(result));
}

void Rpc::lost(const ConnectionEvent& event) {
  if (destroyed_ || event.params.value("rpcId", std::int64_t{0}) != rpcId_) return;
  // The "lost" flag tells this failure from the one in request(), which has the same error text
  // but no flags.
  finish(false, {{"success", false}, {"errors", {kLostError}}, {"flags", {{"lost", true}}}});
}

void Rpc::finish(bool success, Json result) {
  auto self = shared_from_this();  // the last owner may be the listener being removed
  stopListening();                 // before the callbacks, which may request again
  // Laid over the result after success was decided, so a "success" key here changes what handlers
  // read but not which event is raised.
  if (callbackParams_.is_object())
    for (const auto& [key, value] : callbackParams_.items()) result[key] = value;
  raise(success ? RpcEvent::ON_SUCCESS : RpcEvent::ON_FAIL, result);
  // A handler may have destroyed the call, and then ON_COMPLETE is not raised.
  if (destroyed_) return;
  raise(RpcEvent::ON_COMPLETE, result);
  if (!destroyed_ && autoDestroy_) destroy();
}

void Rpc::raise(EventType<RpcEvent> type, const Json& result) {
  RpcEvent event(type, result);
  // An exception from a handler is logged and stops here, so finish() still goes on to ON_COMPLETE
  // and autoDestroy.
  try {
    dispatchEvent(event);
  } catch (const std::exception& failure) {
    Log::debug(std::string("rpc: ") + action_ + " " + type.name() + " handler failed: " + failure.what());
  }
}

void Rpc::destroy() {
  if (destroyed_) return;
  // Set before the listeners go, so that replied(), lost() and a deferred failure do nothing from
  // here on.
  destroyed_ = true;
  stopListening();
  callbacks_.clear();
  params_ = nullptr;
  connection_.reset();
}

}  // namespace qv
