/*
 * Runs a TCP link through the states Idle, Resolving, Connecting and Open, driven by loop
 * callbacks. connect() parses a numeric address or starts a lookup, connectTo() begins the
 * non-blocking connect, and finishConnect() opens the link; from then on onReady() sends queued
 * output and reads input. Every ending passes through reset(), which raises attempt_ so that calls
 * queued for the old attempt do nothing.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/net/HostResolution.h"

#include "platform/net/CallThroughCopy.h"

namespace qv {

namespace {

std::string errorText(int code) {
  return std::strerror(code);
}

// A numeric IPv4 or IPv6 address needs no lookup.
bool numericAddress(const std::string& host, int port, sockaddr_storage& out, unsigned& length) {
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
  if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in);
    return true;
  }
  // inet_pton accepts no brackets, so "[::1]" fails here too and goes on to HostResolution, which
  // strips them.
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
  if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

}  // namespace

TcpSocket::TcpSocket(Loop& loop) : TcpSocket(Config{}, loop) {}

TcpSocket::TcpSocket(Config config, Loop& loop) : config_(config), loop_(loop) {}

TcpSocket::~TcpSocket() {
  // Ended first, so callbacks that outlive the socket find their watch dead and return.
  lifetime_.end();
  reset();
}

SocketFactory TcpSocket::factory(Loop& loop) {
  return [&loop] { return std::make_unique<TcpSocket>(loop); };
}

void TcpSocket::connect(const std::string& host, int port) {
  reset();
  port_ = port;
  deadline_ = loop_.after(config_.timeoutMs, [this, alive = lifetime_.watch()] {
    if (!alive) return;
    deadline_.cancel();
    fail("Connection timed out after " + std::to_string(config_.timeoutMs) + " ms");
  });
  // Without this check the cast to 16 bits would turn port 65616 into 80.
  if (port < 1 || port > 65535) {
    later([this, port] { fail("Invalid port " + std::to_string(port)); });
    return;
  }
  sockaddr_storage address{};
  unsigned length = 0;
  if (numericAddress(host, port, address, length)) {
    connectTo(reinterpret_cast<sockaddr*>(&address), length);
    return;
  }
  state_ = State::Resolving;
  resolution_ = HostResolution::start(host, port);
  // Already done for "[::1]" or when no eventfd could be made; later() keeps the handlers from
  // running inside connect().
  if (resolution_->done()) {
    later([this] { onResolved(); });
    return;
  }
  resolveWatch_ = loop_.watchFd(resolution_->readyFd(), POLLIN, [this, alive = lifetime_.watch()](short) {
    if (alive) onResolved();
  });
}

void TcpSocket::onResolved() {
  if (state_ != State::Resolving || !resolution_ || !resolution_->done()) return;
  resolveWatch_.cancel();
  // The local keeps the address alive through connectTo(), even if a failure there resets the
  // socket.
  auto resolution = std::move(resolution_);
  if (!resolution->found()) {
    fail("Host not found: " + resolution->error());
    return;
  }
  connectTo(resolution->address(), resolution->length());
}

void TcpSocket::connectTo(const sockaddr* address, unsigned length) {
  fd_ = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    fail(errorText(errno));
    return;
  }
  int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  state_ = State::Connecting;
  int status = ::connect(fd_, address, length);
  // An immediate success and EINPROGRESS both go on to wait for POLLOUT, so success is reported
  // from the loop.
  if (status != 0 && errno != EINPROGRESS) {
    int code = errno;
    later([this, code] { fail(errorText(code)); });
    return;
  }
  watch_ = loop_.watchFd(fd_, POLLOUT, [this, alive = lifetime_.watch()](short revents) {
    if (alive) onReady(revents);
  });
}

void TcpSocket::onReady(short revents) {
  if (state_ == State::Connecting) {
    finishConnect();
    return;
  }
  if (state_ != State::Open) return;
  if (revents & POLLOUT) flushOutput();
  if (state_ == State::Open && (revents & (POLLIN | POLLHUP | POLLERR))) readAvailable();
}

void TcpSocket::finishConnect() {
  int code = 0;
  socklen_t size = sizeof code;
  // SO_ERROR holds the outcome of the non-blocking connect; 0 means the link is up.
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &code, &size) != 0) code = errno;
  if (code == EINPROGRESS || code == EALREADY) return;
  if (code != 0) {
    fail(errorText(code));
    return;
  }
  deadline_.cancel();
  state_ = State::Open;
  updateWatch();
  callThroughCopy(handlers_.connected);
}

void TcpSocket::readAvailable() {
  char chunk[65536];
  std::size_t taken = 0;
  // With the default limit of 1 MiB, 16 full chunks end the turn; bytes still in the kernel raise
  // POLLIN again on the next one.
  while (taken < config_.maxReadPerTurn) {
    ssize_t count = ::recv(fd_, chunk, sizeof chunk, 0);
    if (count > 0) {
      taken += static_cast<std::size_t>(count);
      auto alive = lifetime_.watch();
      // close() or connect() inside the data handler changes attempt_, and then fd_ is no longer
      // the descriptor this loop was reading.
      std::uint64_t attempt = attempt_;
      callThroughCopy(handlers_.data, std::string_view(chunk, static_cast<std::size_t>(count)));
      if (!alive || attempt != attempt_) return;  // released or closed by the handler
      continue;
    }
    if (count == 0) {
      // Reset before the handler runs, so a connect() made there is not undone.
      reset();
      callThroughCopy(handlers_.closedByPeer);
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) fail(errorText(errno));
    return;
  }
}

bool TcpSocket::write(std::string_view bytes, std::string& error) {
  if (state_ != State::Open) {
    error = "The socket is not connected.";
    return false;
  }
  // The whole new block counts against the limit, even when the kernel could take it at once.
  if (output_.size() + bytes.size() > config_.maxPendingOutput) {
    error = "The peer is not reading; " + std::to_string(output_.size()) + " bytes are still waiting.";
    return false;
  }
  // New bytes may go straight out only when the queue is empty; otherwise they would overtake
  // older output.
  if (output_.empty()) {
    while (!bytes.empty()) {
      // MSG_NOSIGNAL makes a broken link return EPIPE instead of raising SIGPIPE, which by default
      // ends the process.
      ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
        continue;
      }
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        error = errorText(errno);
        return false;
      }
      break;
    }
  }
  if (!bytes.empty()) {
    output_.append(bytes);
    updateWatch();
  }
  return true;
}

void TcpSocket::flushOutput() {
  std::size_t done = 0;
  while (done < output_.size()) {
    ssize_t sent = ::send(fd_, output_.data() + done, output_.size() - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<std::size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      output_.erase(0, done);
      fail(errorText(errno));
      return;
    }
    break;
  }
  output_.erase(0, done);
  updateWatch();
}

void TcpSocket::updateWatch() {
  // POLLOUT is watched only while output waits, since a writable idle socket would wake the loop
  // every turn.
  if (fd_ >= 0) loop_.setWatchedEvents(fd_, static_cast<short>(POLLIN | (output_.empty() ? 0 : POLLOUT)));
}

void TcpSocket::fail(const std::string& error) {
  reset();
  callThroughCopy(handlers_.ioError, error);
}

void TcpSocket::close() {
  reset();
}

void TcpSocket::reset() {
  // Makes later() drop pending calls: one queued at attempt 5 finds 6 and is skipped.
  ++attempt_;
  // Watches go before their descriptors are closed, because the system may give the same number to
  // the next one opened.
  watch_.cancel();
  resolveWatch_.cancel();
  resolution_.reset();
  deadline_.cancel();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  output_.clear();
  state_ = State::Idle;
}

void TcpSocket::later(std::function<void()> fn) {
  // A timer, not a deferred call: when every attempt fails at once (no network), the owner's next
  // attempt must wait for the next turn, or the deferred calls would chain without end.
  loop_.setTimeout(0, [this, alive = lifetime_.watch(), attempt = attempt_, fn = std::move(fn)] {
    if (alive && attempt == attempt_) fn();
  });
}

}  // namespace qv
