#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/net/StreamSocket.h"

namespace qv::test {

// The far end of one socket the code under test made: the test accepts, refuses, feeds data,
// closes from the peer's side and reads what was written. It outlives the socket object, so a
// test can still look at a socket the code has released.
class ScriptedSocket {
 public:
  explicit ScriptedSocket(Loop& loop) : loop_(loop) {}

  // The attempt the code made.
  const std::string& host() const { return host_; }
  int port() const { return port_; }
  int timeoutMs() const { return timeoutMs_; }
  bool connecting() const { return connecting_; }
  bool connected() const { return connected_; }
  bool closed() const { return closed_; }
  bool released() const { return released_; }

  void accept();
  void refuse(const std::string& error = "Connection refused");
  void fail(const std::string& error);
  void peerClose();
  void feed(std::string_view bytes);
  // The bytes in pieces of the given size, one notification each.
  void feedInChunks(std::string_view bytes, std::size_t size);
  // Makes every later write fail (a link that died without telling).
  void breakWrites() { writesFail_ = true; }

  const std::string& written() const { return written_; }
  std::string takeWritten() { return std::exchange(written_, std::string()); }

 private:
  friend class ScriptedNetwork;
  class Stream;

  Loop& loop_;
  StreamSocket::Handlers handlers_;
  std::string host_;
  int port_ = 0;
  int timeoutMs_ = 0;
  Loop::TimerId deadline_ = 0;
  bool connecting_ = false;
  bool connected_ = false;
  bool closed_ = false;
  bool released_ = false;
  bool writesFail_ = false;
  std::string written_;
};

// Makes scripted sockets for the code under test and keeps their far ends in order of creation.
class ScriptedNetwork {
 public:
  explicit ScriptedNetwork(Loop& loop = Loop::main()) : loop_(loop) {}

  SocketFactory factory();
  std::size_t count() const { return sockets_.size(); }
  ScriptedSocket& at(std::size_t index) { return *sockets_.at(index); }
  ScriptedSocket& last() { return *sockets_.back(); }
  // Ports of every connect attempt, in order.
  std::vector<int> attemptedPorts() const;

 private:
  Loop& loop_;
  std::vector<std::shared_ptr<ScriptedSocket>> sockets_;
};

}  // namespace qv::test
