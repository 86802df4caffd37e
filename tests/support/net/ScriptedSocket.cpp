/*
 * Splits a fake socket into a stream that the code under test owns and a far end that the test
 * steers, both working on one shared state. The stream's calls store handlers, address and written
 * bytes there; the test's calls change the connection flags and then invoke the stored handlers.
 * The flags change before a handler runs, so it already sees the new state.
 */
#include "support/net/ScriptedSocket.h"

#include "platform/net/CallThroughCopy.h"

namespace qv::test {

class ScriptedSocket::Stream final : public StreamSocket {
 public:
  explicit Stream(std::shared_ptr<ScriptedSocket> end) : end_(std::move(end)) {}
  ~Stream() override {
    close();
    // Handlers may refer to the owner that is letting go of the stream, so the far end, which
    // lives on, must not keep them.
    end_->handlers_ = {};
    end_->released_ = true;
  }

  void setHandlers(Handlers handlers) override { end_->handlers_ = std::move(handlers); }
  void setTimeout(int milliseconds) override { end_->timeoutMs_ = milliseconds; }
  void connect(const std::string& host, int port) override {
    ScriptedSocket& end = *end_;
    end.host_ = host;
    end.port_ = port;
    end.connecting_ = true;
    // With a timeout of zero no timer is set and the attempt waits until the test settles it. The
    // callback holds the far end weakly, so a pending timer does not keep it alive.
    if (end.timeoutMs_ > 0)
      end.deadline_ = end.loop_.setTimeout(end.timeoutMs_, [weak = std::weak_ptr<ScriptedSocket>(end_)] {
        auto self = weak.lock();
        if (!self || !self->connecting_) return;
        // This timer has already fired, so its id is cleared before fail() would try to cancel it.
        self->deadline_ = 0;
        self->fail("Connection timed out");
      });
  }
  void close() override {
    ScriptedSocket& end = *end_;
    if (end.deadline_) end.loop_.clearTimeout(end.deadline_);
    end.deadline_ = 0;
    // Closing from this side calls no handler, unlike peerClose() and fail().
    end.connecting_ = end.connected_ = false;
    end.closed_ = true;
  }
  bool connected() const override { return end_->connected_; }
  bool write(std::string_view bytes, std::string& error) override {
    if (!end_->connected_ || end_->writesFail_) {
      error = end_->connected_ ? "Broken pipe" : "The socket is not connected.";
      return false;
    }
    end_->written_.append(bytes);
    return true;
  }

 private:
  std::shared_ptr<ScriptedSocket> end_;
};

void ScriptedSocket::accept() {
  if (!connecting_) return;
  if (deadline_) loop_.clearTimeout(deadline_);
  deadline_ = 0;
  connecting_ = false;
  connected_ = true;
  callThroughCopy(handlers_.connected);
}

void ScriptedSocket::refuse(const std::string& error) {
  // Only a pending attempt can be refused, while fail() also breaks an established connection.
  if (connecting_) fail(error);
}

void ScriptedSocket::fail(const std::string& error) {
  if (deadline_) loop_.clearTimeout(deadline_);
  deadline_ = 0;
  connecting_ = connected_ = false;
  callThroughCopy(handlers_.ioError, error);
}

void ScriptedSocket::peerClose() {
  if (!connected_) return;
  connected_ = false;
  callThroughCopy(handlers_.closedByPeer);
}

void ScriptedSocket::feed(std::string_view bytes) {
  callThroughCopy(handlers_.data, bytes);
}

void ScriptedSocket::feedInChunks(std::string_view bytes, std::size_t size) {
  // Ten bytes with a size of 4 arrive as 4, 4 and 2, since substr shortens the last piece.
  for (std::size_t at = 0; at < bytes.size(); at += size) feed(bytes.substr(at, size));
}

SocketFactory ScriptedNetwork::factory() {
  // The factory refers to this network, which must therefore outlive it.
  return [this] {
    auto end = std::make_shared<ScriptedSocket>(loop_);
    sockets_.push_back(end);
    return std::make_unique<ScriptedSocket::Stream>(end);
  };
}

std::vector<int> ScriptedNetwork::attemptedPorts() const {
  std::vector<int> ports;
  // A port of zero marks a socket that was made but never told to connect, so it is left out.
  for (const auto& socket : sockets_)
    if (socket->port_) ports.push_back(socket->port_);
  return ports;
}

}  // namespace qv::test
