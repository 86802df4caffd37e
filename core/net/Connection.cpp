#include "core/net/Connection.h"

#include <charconv>

#include "core/net/ConnectionEvent.h"
#include "core/net/FrameWriter.h"
#include "core/net/JsonSocket.h"
#include "core/net/ServerLog.h"
#include "core/net/UiHooks.h"
#include "platform/log/Log.h"
#include "platform/net/TcpSocket.h"

namespace qv {

namespace {

// A whole-number header or body field; 0 when absent or not a whole number.
std::int64_t wholeNumber(const Json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number_float()) {
    double value = it->get<double>();
    if (value == static_cast<double>(static_cast<std::int64_t>(value)))
      return static_cast<std::int64_t>(value);
  }
  return 0;
}

unsigned versionPart(const std::string& version, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = version.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  std::size_t end = std::min(version.find('.', start), version.size());
  unsigned value = 0;
  auto [last, error] = std::from_chars(version.data() + start, version.data() + end, value);
  return error == std::errc() && last == version.data() + end && end > start ? value : 0;
}

const Json& bodyOrEmpty(const Json* body) {
  static const Json empty = Json::object();
  return body ? *body : empty;
}

}  // namespace

std::shared_ptr<Connection> Connection::create(Config config) {
  return std::shared_ptr<Connection>(new Connection(std::move(config)));
}

Connection::Connection(Config config)
    : config_(std::move(config)),
      loop_(config_.loop ? *config_.loop : Loop::main()),
      host_(config_.host),
      referrer_(config_.referrer),
      device_(config_.device),
      backoff_(config_.backoff),
      router_(config_.router) {
  if (!config_.socketFactory) config_.socketFactory = TcpSocket::factory(loop_);
  setPorts(config_.ports);
  if (ports_.empty()) ports_ = Config{}.ports;
  resetMessageCache();
}

Connection::~Connection() {
  destroyed_ = true;
  stopKeepAlive();
  cancelReconnect();
  resendTimer_.cancel();
  if (sock_) sock_->destroy();
}

void Connection::setPorts(std::vector<int> ports) {
  if (ports.empty()) return;
  ports_ = std::move(ports);
  if (portIndex_ >= ports_.size()) portIndex_ = 0;
}

std::string Connection::socketName() const {
  return sock_ ? sock_->toString() : std::string();
}

// ---- the link ----

bool Connection::connect() {
  if (destroyed_ || connected_) return false;
  cancelReconnect();
  backoff_.reset();
  refusals_ = 0;
  lastRefusal_.clear();
  attempt();
  return true;
}

void Connection::attempt() {
  if (!closeWaiter_) closeWaiter_ = UiHooks::openWaitBox(kConnectingHeading);
  forgetSessionOfOtherHost();
  attachSocket();
  sock_->setTimeout(config_.connectTimeoutMs);
  port_ = ports_[portIndex_];
  attemptStartedMs_ = loop_.nowMs();
  Log::debug("connection: connecting to " + host_ + ":" + std::to_string(port_) + " on " + sock_->toString());
  sock_->connect(host_, port_);
}

void Connection::scheduleReconnect() {
  if (loop_.nowMs() - attemptStartedMs_ >= config_.healthyLinkMs) backoff_.reset();
  int delayMs = backoff_.nextDelayMs();
  if (delayMs == 0) return attempt();
  // No socket while paused: numbered messages are stored for the renewal, plain ones are lost
  // as they would be on the dead socket.
  releaseSocket();
  if (!closeWaiter_) closeWaiter_ = UiHooks::openWaitBox(kConnectingHeading);
  Log::debug("connection: reconnecting in " + std::to_string(delayMs) + " ms");
  reconnectTimer_ = loop_.after(delayMs, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->reconnectTimer_.cancel();
    self->attempt();
  });
}

void Connection::cancelReconnect() {
  reconnectTimer_.cancel();
}

bool Connection::disconnect() {
  cancelReconnect();
  if (!connected_) return false;
  connected_ = false;
  stopKeepAlive();
  analyticId_ = 0;
  sock_->close();
  releaseSocket();
  return true;
}

void Connection::attachSocket() {
  releaseSocket();
  sock_ = std::make_unique<JsonSocket>(config_.socketFactory(), config_.limits);
  sendErrorReported_ = false;
  // Each slot holds the connection for the length of its call: a listener may drop the last owner.
  auto guarded = [weak = weak_from_this()](auto fn) {
    return [weak, fn](auto&&... arguments) {
      if (auto self = weak.lock(); self && !self->destroyed_) fn(*self, arguments...);
    };
  };
  sock_->setSlots({
      .onConnect = guarded([](Connection& self) { self.greet(); }),
      .onDisconnect = guarded([](Connection& self) { self.lostLink(Reconnect::AfterPause); }),
      .onPing = guarded([](Connection& self) { self.answerPing(); }),
      .onEcho = guarded([](Connection& self) { self.confirm(); }),
      .onReceive = guarded([](Connection& self, Json* body, Json& headers) { self.dispatch(body, headers); }),
      .onError = guarded(
          [](Connection& self, const std::string& kind, const std::string&, const std::string& detail) {
            Log::debug(std::string("connection: ") + kind + " on port " + std::to_string(self.port_) + ": " +
                       detail);
            self.socketError();
          }),
      .onParseError = guarded([](Connection& self, const std::string& text) { self.report(text, false); }),
      .onSendError = guarded([](Connection& self, const std::string& text) { self.report(text, true); }),
      .onProtocolError = guarded([](Connection& self, const std::string& text) { self.protocolError(text); }),
  });
}

void Connection::releaseSocket() {
  if (!sock_) return;
  sock_->destroy();
  plainCallsLost();
  // Freed on a later turn: this may run inside one of the old socket's own handlers.
  loop_.defer([old = std::shared_ptr<JsonSocket>(std::move(sock_))] {});
}

void Connection::greet() {
  answerPing();
  if (!sock_) return;
  sock_->sendEcho();
  send({{"deviceInfo", deviceInfo()}, {"analyticId", analyticId_}}, {{"type", "deviceInfo"}});
}

void Connection::confirm() {
  if (!connected_) {
    connected_ = wasConnected_ = true;
    raise(ConnectionEvent::ON_CONNECT);
    if (connected_ && signedIn()) send({{"sessionId", sessionId_}}, {{"type", "renewSession"}});
  }
  closeWaiter();
}

void Connection::answerPing() {
  if (sock_) sock_->sendPing();
  restartKeepAlive();
}

void Connection::restartKeepAlive() {
  stopKeepAlive();
  if (config_.keepalive <= 0) return;
  keepAliveTimer_ = loop_.after(config_.keepalive * 1000.0, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->keepAliveTimer_.cancel();
    self->raise(ConnectionEvent::ON_TIMEOUT);
    self->lostLink(Reconnect::AfterPause);
  });
}

void Connection::stopKeepAlive() {
  keepAliveTimer_.cancel();
}

void Connection::lostLink(Reconnect reconnect) {
  stopKeepAlive();
  plainCallsLost();
  if (connected_) {
    connected_ = false;
    raise(ConnectionEvent::ON_DISCONNECT);
  }
  // A listener may have connected or destroyed the connection already.
  if (destroyed_ || connected_ || reconnectTimer_) return;
  if (reconnect == Reconnect::NextPortAtOnce) attempt();
  if (reconnect == Reconnect::AfterPause) scheduleReconnect();
}

void Connection::socketError() {
  raise(ConnectionEvent::ON_ERROR);
  bool wrapped = ++portIndex_ >= ports_.size();
  if (wrapped) portIndex_ = 0;
  if (wrapped && !wasConnected_) {
    closeWaiter();
    raise(ConnectionEvent::ON_SERVER_UNREACHABLE);
    lostLink(Reconnect::No);
  } else {
    // The next port belongs to the same round; a round through every port pauses first.
    lostLink(wrapped ? Reconnect::AfterPause : Reconnect::NextPortAtOnce);
  }
}

void Connection::protocolError(const std::string& text) {
  // A message the reader refuses comes back at every renewal: reported once, and after a few
  // refusals in a row the player decides whether to try again.
  refusals_ = text == lastRefusal_ ? refusals_ + 1 : 1;
  lastRefusal_ = text;
  if (std::exchange(reportedRefusal_, text) != text) report(text, false);
  if (refusals_ < config_.refusalsBeforeRest) return lostLink(Reconnect::AfterPause);
  Log::warn("connection: the server sent the same unreadable message " + std::to_string(refusals_) +
            " times; attempts stop until the player retries");
  lostLink(Reconnect::No);
  releaseSocket();
  closeWaiter();
  raise(ConnectionEvent::ON_SERVER_UNREACHABLE, {{"refused", refusals_}});
}

void Connection::closeWaiter() {
  if (auto close = std::exchange(closeWaiter_, nullptr)) close();
}

// ---- frames in ----

void Connection::dispatch(Json* body, Json& headers) {
  auto type = headers.find("type");
  if (type != headers.end()) {
    try {
      command(type->is_string() ? type->get<std::string>() : std::string(), body, headers);
    } catch (const std::exception& failure) {
      Log::debug(std::string("connection: command failed: ") + failure.what());
    }
    return;
  }
  std::int64_t id = wholeNumber(headers, "id");
  IncomingQueue::Message message{std::move(headers), body ? std::move(*body) : Json(), body != nullptr};
  if (id > 0)
    receiveNumbered(id, std::move(message));
  else
    deliver(message);
}

void Connection::command(const std::string& type, const Json* body, const Json& headers) {
  if (type == "ack") {
    outgoing_.acknowledge(wholeNumber(headers, "id"));
  } else if (type == "resend") {
    for (const auto* frame : outgoing_.range(wholeNumber(headers, "from"), wholeNumber(headers, "to")))
      if (!sock_ || !sock_->sendBytes(frame->bytes)) break;  // the link is down: the renewal writes them
  } else if (type == "signIn") {
    signIn(bodyOrEmpty(body));
  } else if (type == "signOut") {
    signOut(bodyOrEmpty(body));
  } else if (type == "deny") {
    raise(ConnectionEvent::ON_SESSION_DENIED, bodyOrEmpty(body));
  } else if (type == "serverInfo") {
    serverInfo(bodyOrEmpty(body));
  }
}

void Connection::receiveNumbered(std::int64_t id, IncomingQueue::Message message) {
  switch (incoming_.accept(id, message)) {
    case IncomingQueue::Verdict::Refuse:
      return;
    case IncomingQueue::Verdict::Again:
      // Without this the server would keep the message, and write it again at every renewal.
      acknowledge(id);
      return;
    case IncomingQueue::Verdict::Deliver:
      acknowledge(id);
      deliver(message);
      break;
    case IncomingQueue::Verdict::Hold:
      acknowledge(id);
      if (!leaving_) startResendTimer();
      break;
  }
  for (auto& ready : incoming_.takeReady()) deliver(ready);
}

void Connection::acknowledge(std::int64_t id) {
  if (!leaving_) sendHeader({{"type", "ack"}, {"id", id}});
}

void Connection::deliver(IncomingQueue::Message& message) {
  std::int64_t id = wholeNumber(message.headers, "id");
  if (id > 0) {
    if (incoming_.delivered(id)) return;
    incoming_.markDelivered(id);
  }
  backoff_.reset();  // the link works
  if (message.headers.contains("rpcId")) {
    std::int64_t rpcId = wholeNumber(message.headers, "rpcId");
    awaitingReply_.erase(rpcId);
    plainCalls_.erase(rpcId);
    sessionCalls_.erase(rpcId);
    Json params = {{"headers", std::move(message.headers)}};
    if (message.hasBody) params["data"] = std::move(message.body);
    raise(ConnectionEvent::ON_RPC_RESPONSE, std::move(params));
    return;
  }
  if (!router_ || !message.hasBody) return;
  try {
    router_->route(message.body);
  } catch (const std::exception& failure) {
    Log::debug(std::string("connection: push failed: ") + failure.what());
  }
}

void Connection::startResendTimer() {
  if (resendTimer_) return;
  resendTimer_ = loop_.after(config_.resendDelayMs, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->resendTimer_.cancel();
    self->requestResend();
  });
}

void Connection::requestResend() {
  // A gap that stays open (the request or the answer was lost, or the range had gone stale) is
  // asked for again, each time for exactly what is missing before the first held message.
  bool retry = std::exchange(resendRetry_, false);
  if (leaving_ || !signedIn() || (retry && !incoming_.holding())) return;
  std::int64_t to = retry ? incoming_.firstHeldId() - 1 : incoming_.resendToId();
  sendHeader({{"type", "resend"}, {"from", incoming_.nextId()}, {"to", to}});
  if (incoming_.holding()) {
    startResendTimer();
    resendRetry_ = true;
  }
}

// ---- frames out ----

void Connection::say(const Json& body, const Json& headers) {
  std::int64_t rpcId = wholeNumber(headers, "rpcId");
  if (!sock_ && !(signedIn() && reconnectTimer_)) {
    callSent(rpcId, false, false);
    return;
  }
  if (!signedIn()) {
    callSent(rpcId, false, sock_->sendRequest(body, headers).written);
    return;
  }
  std::int64_t id = outgoing_.nextId();
  Json numbered = {{"id", id}};
  if (headers.is_object())
    for (const auto& [key, value] : headers.items()) numbered[key] = value;
  std::string error;
  std::string frame = FrameWriter::build(body, numbered, error);
  if (frame.empty()) {  // nothing to store: the id stays free so that the server sees no gap
    report(JsonSocket::kSendErrorPrefix + error, true);
    callSent(rpcId, false, false);
    return;
  }
  // The id is taken before writing: a failed write reports, and that report is itself numbered.
  outgoing_.take();
  outgoing_.store(id, frame, rpcId);
  callSent(rpcId, true, true);
  if (sock_) sock_->sendBytes(frame);  // while paused, the renewal writes it
}

void Connection::sayLastOfSession(const Json& body) {
  say(body);
  if (signedIn()) leaving_ = true;
}

std::string Connection::send(const Json& body, const Json& headers) {
  return sock_ ? sock_->sendRequest(body, headers).frame : std::string();
}

void Connection::sendHeader(const Json& headers) {
  send(nullptr, headers);
}

void Connection::resendNotAcknowledged() {
  for (const auto& [id, frame] : outgoing_.frames())
    if (!sock_ || !sock_->sendBytes(frame.bytes)) break;  // the link is down: the next renewal writes them
}

void Connection::resetMessageCache() {
  incoming_.reset();
  // The calls of the session that ends can no longer be answered, stored or not: the server
  // answers in the session it heard them in.
  std::vector<std::int64_t> lost = outgoing_.reset();
  lost.insert(lost.end(), sessionCalls_.begin(), sessionCalls_.end());
  sessionCalls_.clear();
  callsLost(lost);
  resendTimer_.cancel();
  resendRetry_ = false;
}

void Connection::destroy() {
  if (destroyed_) return;
  stopKeepAlive();
  cancelReconnect();
  resendTimer_.cancel();
  router_.reset();
  releaseSocket();
  closeWaiter();
  destroyed_ = true;
}

// ---- sessions ----

void Connection::signIn(const Json& body) {
  std::string id = toPlainText(body.value("sessionId", Json()));
  if (id.empty()) return;
  leaving_ = false;
  if (id != sessionId_) {
    std::string old = std::exchange(sessionId_, id);
    sessionHost_ = host_;
    resetMessageCache();
    if (!old.empty()) raise(ConnectionEvent::ON_SESSION_CLOSED, {{"sessionId", old}, {"data", body}});
    raise(ConnectionEvent::ON_SESSION_OPENED, body);
    return;
  }
  resendNotAcknowledged();
  raise(ConnectionEvent::ON_SESSION_RENEWED, body);
}

void Connection::signOut(const Json& body) {
  std::string old = std::exchange(sessionId_, std::string());
  sessionHost_.clear();
  leaving_ = false;
  resendTimer_.cancel();  // a gap of the ended session is asked for no more
  resendRetry_ = false;
  raise(ConnectionEvent::ON_SESSION_CLOSED, {{"sessionId", old}, {"data", body}});
}

void Connection::serverInfo(const Json& body) {
  auto version = body.find("version");
  if (version == body.end()) return;
  contentVersion_ = toPlainText(*version);
  contentMajor_ = versionPart(contentVersion_, 0);
  contentMinor_ = versionPart(contentVersion_, 1);
  contentRevision_ = versionPart(contentVersion_, 2);
  if (std::int64_t analyticId = wholeNumber(body, "analyticId")) analyticId_ = analyticId;
  raise(ConnectionEvent::ON_CONTENT_VERSION);
}

void Connection::forgetSessionOfOtherHost() {
  // A session belongs to the server that opened it; another server must not be offered it.
  if (sessionId_.empty() || sessionHost_ == host_) return;
  std::string old = std::exchange(sessionId_, std::string());
  sessionHost_.clear();
  resetMessageCache();
  raise(ConnectionEvent::ON_SESSION_CLOSED, {{"sessionId", old}, {"data", nullptr}});
}

// ---- remote calls whose frames are gone ----

void Connection::callSent(std::int64_t rpcId, bool stored, bool written) {
  if (!rpcId) return;
  awaitingReply_.insert(rpcId);
  if (stored) {  // written again on renewal, even when this write failed
    sessionCalls_.insert(rpcId);
    return;
  }
  if (written) {
    plainCalls_.insert(rpcId);
    return;
  }
  callsLost({rpcId});
}

void Connection::plainCallsLost() {
  std::vector<std::int64_t> lost;
  for (std::int64_t rpcId : plainCalls_)
    if (!outgoing_.holdsCall(rpcId)) lost.push_back(rpcId);
  plainCalls_.clear();
  callsLost(lost);
}

void Connection::callsLost(const std::vector<std::int64_t>& rpcIds) {
  std::vector<std::int64_t> lost;
  for (std::int64_t rpcId : rpcIds) {
    plainCalls_.erase(rpcId);
    sessionCalls_.erase(rpcId);
    if (awaitingReply_.erase(rpcId)) lost.push_back(rpcId);
  }
  if (lost.empty()) return;
  // Failed on a later turn, so that a call never fails from inside its own request.
  loop_.defer([weak = weak_from_this(), lost] {
    auto self = weak.lock();
    if (!self) return;
    for (std::int64_t rpcId : lost) self->raise(ConnectionEvent::ON_RPC_LOST, {{"rpcId", rpcId}});
  });
}

// ---- reports and events ----

void Connection::report(const std::string& text, bool sendError) {
  // A link that cannot write fails every write until it is replaced: one report per socket says
  // it. More would be stored, written again at each renewal, and fail again.
  if (sendError && sendErrorReported_) return;
  if (sendError) sendErrorReported_ = true;
  Log::debug("connection: " + ServerLog::prepare(text));
  if (config_.reportError)
    config_.reportError(text);
  else
    ServerLog::send(shared_from_this(), text);
}

void Connection::raise(const std::string& type, Json params) {
  ConnectionEvent event(type, std::move(params));
  try {
    dispatchEvent(event);
  } catch (const std::exception& failure) {
    Log::debug(std::string("connection: ") + type + " listener failed: " + failure.what());
  }
}

}  // namespace qv
