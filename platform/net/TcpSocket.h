#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Loop.h"
#include "platform/net/StreamSocket.h"

namespace qv {

class HostResolution;

// A non-blocking POSIX TCP socket driven by the loop. Host names are resolved off the loop thread;
// the connect time-out runs from connect() to the established link.
class TcpSocket final : public StreamSocket {
 public:
  struct Config {
    int timeoutMs = 20000;
    std::size_t maxPendingOutput = std::size_t{64} << 20;  // bytes waiting for a slow peer
    std::size_t maxReadPerTurn = std::size_t{1} << 20;     // a flooding peer cannot starve the loop
  };

  explicit TcpSocket(Loop& loop = Loop::main());
  TcpSocket(Config config, Loop& loop);
  ~TcpSocket() override;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  static SocketFactory factory(Loop& loop = Loop::main());

  void setHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  void setTimeout(int milliseconds) override { config_.timeoutMs = milliseconds; }
  void connect(const std::string& host, int port) override;
  void close() override;
  bool connected() const override { return state_ == State::Open; }
  bool write(std::string_view bytes, std::string& error) override;

 private:
  enum class State { Idle, Resolving, Connecting, Open };

  void connectTo(const ::sockaddr* address, unsigned length);
  void onResolved();
  void onReady(short revents);
  void finishConnect();
  void readAvailable();
  void flushOutput();
  void updateWatch();
  void fail(const std::string& error);
  void reset();
  // Runs fn on a later loop turn unless this attempt has ended by then.
  void later(std::function<void()> fn);

  Config config_;
  Loop& loop_;
  Handlers handlers_;
  State state_ = State::Idle;
  int fd_ = -1;
  int port_ = 0;
  Subscription watch_;
  Subscription resolveWatch_;
  std::shared_ptr<HostResolution> resolution_;
  TimerHandle deadline_;
  std::string output_;
  std::uint64_t attempt_ = 0;
  LifetimeToken lifetime_;
};

}  // namespace qv
