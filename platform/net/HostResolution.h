#pragma once

#include <sys/socket.h>

#include <atomic>
#include <memory>
#include <string>

namespace qv {

// One host-name lookup run off the loop thread, because the system resolver blocks. The result is
// published once, and readyFd() becomes readable then, so the loop can watch it like a socket.
// The lookup keeps itself alive until its thread ends, whoever dropped it first. An address
// written out ("127.0.0.1", "::1", "[::1]") needs no resolver and no thread: it is done at once.
class HostResolution {
 public:
  static std::shared_ptr<HostResolution> start(const std::string& host, int port);
  ~HostResolution();
  HostResolution(const HostResolution&) = delete;
  HostResolution& operator=(const HostResolution&) = delete;

  int readyFd() const { return readyFd_; }
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Valid once done(): the first address (IPv4 preferred), or the resolver's error text.
  bool found() const { return length_ > 0; }
  const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&address_); }
  unsigned length() const { return length_; }
  const std::string& error() const { return error_; }

 private:
  HostResolution();
  // False when the host is a name and flags asked for a number only.
  bool resolve(const std::string& host, int port, int flags);
  void publish();

  int readyFd_ = -1;
  std::atomic<bool> done_{false};
  sockaddr_storage address_{};
  unsigned length_ = 0;
  std::string error_;
};

}  // namespace qv
