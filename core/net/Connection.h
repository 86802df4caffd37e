#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/net/DeviceInfo.h"
#include "core/net/FrameReader.h"
#include "core/net/IncomingQueue.h"
#include "core/net/OutgoingStore.h"
#include "core/net/PushRouter.h"
#include "core/net/RetryBackoff.h"
#include "platform/event/EventDispatcher.h"
#include "platform/loop/Loop.h"
#include "platform/net/StreamSocket.h"
#include "platform/value/Json.h"

namespace qv {

class JsonSocket;

// The one link to the game server: tries its ports in turn, greets it, answers its pings,
// reconnects when the link drops, and keeps the session the server opens after log-in. Within a
// session both directions are numbered from 1 and delivered in order, with acknowledgements,
// held-back messages and resends. Replies go to the waiting remote calls (ON_RPC_RESPONSE),
// everything else to the push router. Everything that happens is raised as a ConnectionEvent.
class Connection : public EventDispatcher, public std::enable_shared_from_this<Connection> {
 public:
  struct Config {
    std::string host = "127.0.0.1";
    std::string referrer;
    int keepalive = 0;  // seconds without a server ping before the link is rebuilt; 0: never
    std::vector<int> ports = {10137, 20137, 80};
    int connectTimeoutMs = 3000;
    int resendDelayMs = 5000;
    DeviceInfo device = DeviceInfo::fromSystem();
    SocketFactory socketFactory;  // default: TCP sockets on the given loop
    std::shared_ptr<PushRouter> router;
    // Where parse and send errors go; default: the "feedback.serverLog" report.
    std::function<void(const std::string& report)> reportError;
    FrameReader::Limits limits;
    // Pauses between reconnects of a link that keeps failing; a link that stayed up this long
    // counts as healthy again.
    RetryBackoff::Config backoff;
    int healthyLinkMs = 30'000;
    // The same unreadable message this many times in a row: the attempts stop and
    // ON_SERVER_UNREACHABLE offers the player a retry.
    int refusalsBeforeRest = 3;
    Loop* loop = nullptr;  // default: the process-wide loop
  };

  static constexpr const char* kConnectingHeading = "Connecting ...";

  static std::shared_ptr<Connection> create(Config config);
  ~Connection() override;

  // Starts an attempt at once, forgetting earlier failures; false when a connection is already
  // confirmed.
  bool connect();
  // Closes a confirmed connection (no event); false when there was none. Keeps the session.
  bool disconnect();

  // A message: numbered and stored while signed in, plain otherwise.
  void say(const Json& body, const Json& headers = nullptr);
  // The session's last message (the sign-out): numbered frames that still come before the
  // server's "signOut" are delivered but not acknowledged, since the server ends the session on
  // reading it and would find an "ack" or "resend" without one.
  void sayLastOfSession(const Json& body);
  bool leavingSession() const { return leaving_; }
  // A frame that is never numbered or stored; returns its bytes.
  std::string send(const Json& body, const Json& headers = nullptr);
  void sendHeader(const Json& headers);
  void resendNotAcknowledged();
  void resetMessageCache();
  void destroy();

  const std::string& host() const { return host_; }
  void setHost(std::string host) { host_ = std::move(host); }
  int port() const { return port_; }
  std::size_t portIndex() const { return portIndex_; }
  const std::vector<int>& ports() const { return ports_; }
  void setPorts(std::vector<int> ports);
  bool connected() const { return connected_; }
  bool wasConnected() const { return wasConnected_; }
  bool signedIn() const { return !sessionId_.empty(); }
  const std::string& sessionId() const { return sessionId_; }
  std::int64_t analyticId() const { return analyticId_; }
  std::string referUrl() const { return referrer_.empty() ? host_ : referrer_; }
  Json deviceInfo() const { return device_.toJson(referUrl(), port_, host_); }
  void setDeviceInfo(DeviceInfo device) { device_ = std::move(device); }
  const std::string& contentVersion() const { return contentVersion_; }
  unsigned contentMajorVersion() const { return contentMajor_; }
  unsigned contentMinorVersion() const { return contentMinor_; }
  unsigned contentMinorRevison() const { return contentRevision_; }
  bool waiterOpen() const { return static_cast<bool>(closeWaiter_); }
  bool reconnectPending() const { return static_cast<bool>(reconnectTimer_); }
  void setRouter(std::shared_ptr<PushRouter> router) { router_ = std::move(router); }

  const IncomingQueue& incoming() const { return incoming_; }
  const OutgoingStore& outgoing() const { return outgoing_; }
  // The current socket's text form ("json-socket-N"), empty before the first connect.
  std::string socketName() const;

 private:
  explicit Connection(Config config);

  // The link.
  void attempt();
  void scheduleReconnect();
  void cancelReconnect();
  void attachSocket();
  void releaseSocket();
  void greet();
  void confirm();
  void answerPing();
  void restartKeepAlive();
  void stopKeepAlive();
  enum class Reconnect { No, NextPortAtOnce, AfterPause };
  void lostLink(Reconnect reconnect);
  void socketError();
  void protocolError(const std::string& report);
  void closeWaiter();

  // Frames in.
  void dispatch(Json* body, Json& headers);
  void command(const std::string& type, const Json* body, const Json& headers);
  void receiveNumbered(std::int64_t id, IncomingQueue::Message message);
  void acknowledge(std::int64_t id);
  void deliver(IncomingQueue::Message& message);
  void startResendTimer();
  void requestResend();

  // Sessions.
  void signIn(const Json& body);
  void signOut(const Json& body);
  void serverInfo(const Json& body);
  void forgetSessionOfOtherHost();

  // Remote calls whose frames are gone fail instead of waiting for ever.
  void callSent(std::int64_t rpcId, bool stored, bool written);
  void callsLost(const std::vector<std::int64_t>& rpcIds);
  void plainCallsLost();

  void report(const std::string& text, bool sendError);
  void raise(const std::string& type, Json params = Json::object());

  Config config_;
  Loop& loop_;
  std::string host_;
  std::string referrer_;
  std::vector<int> ports_;
  std::size_t portIndex_ = 0;
  int port_ = 0;
  std::int64_t analyticId_ = 0;
  std::string sessionId_;
  std::string sessionHost_;  // the host the held session was opened on
  std::string contentVersion_;
  unsigned contentMajor_ = 0, contentMinor_ = 0, contentRevision_ = 0;
  bool connected_ = false;
  bool wasConnected_ = false;
  DeviceInfo device_;
  std::unique_ptr<JsonSocket> sock_;
  std::function<void()> closeWaiter_;
  TimerHandle keepAliveTimer_;
  TimerHandle resendTimer_;
  TimerHandle reconnectTimer_;
  RetryBackoff backoff_;
  std::int64_t attemptStartedMs_ = 0;
  std::string lastRefusal_;  // the last protocol error's report, and how often in a row
  int refusals_ = 0;
  std::string reportedRefusal_;  // one cause goes to the server log once
  bool resendRetry_ = false;     // the resend timer was armed again for a gap still open
  bool leaving_ = false;         // the sign-out was said; the session ends at the server
  IncomingQueue incoming_;
  OutgoingStore outgoing_;
  std::set<std::int64_t> awaitingReply_;  // calls sent whose reply has not come
  std::set<std::int64_t> plainCalls_;     // of those, the ones sent unnumbered on the current socket
  std::set<std::int64_t> sessionCalls_;   // and the ones sent numbered in the current session
  std::shared_ptr<PushRouter> router_;
  bool sendErrorReported_ = false;  // on the current socket
  bool destroyed_ = false;
};

}  // namespace qv
