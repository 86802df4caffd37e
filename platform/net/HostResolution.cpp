/*
 * Looks up a host and port with getaddrinfo and signals completion through an eventfd. start()
 * first tries the host as a number on the calling thread and starts a detached thread only for a
 * name. In both cases resolve() fills in the address or the error before publish() sets the flag
 * and wakes the watcher.
 */
#include "platform/net/HostResolution.h"

#include <netdb.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace qv {

namespace {
// An IPv6 address as written in addresses and server lists, "[::1]", is "::1" to the resolver.
std::string withoutBrackets(const std::string& host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') return host.substr(1, host.size() - 2);
  return host;
}
}  // namespace

HostResolution::HostResolution() : readyFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

HostResolution::~HostResolution() {
  if (readyFd_ >= 0) ::close(readyFd_);
}

std::shared_ptr<HostResolution> HostResolution::start(const std::string& written, int port) {
  const std::string host = withoutBrackets(written);
  std::shared_ptr<HostResolution> resolution(new HostResolution());
  if (resolution->readyFd_ < 0) {
    resolution->error_ = std::strerror(errno);
    // With no eventfd nothing can wake a watcher, so the caller must check done() before watching.
    resolution->done_.store(true, std::memory_order_release);
    return resolution;
  }
  if (resolution->resolve(host, port, AI_NUMERICHOST)) {
    resolution->publish();
    return resolution;
  }
  // The captured self keeps the object and its eventfd alive until publish() returns.
  std::thread([self = resolution, host, port] {
    self->resolve(host, port, 0);
    self->publish();
  }).detach();
  return resolution;
}

bool HostResolution::resolve(const std::string& host, int port, int flags) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* results = nullptr;
  std::string service = std::to_string(port);
  int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &results);
  // Only this status sends start() on to the thread; other errors are final.
  if (status == EAI_NONAME && (flags & AI_NUMERICHOST)) return false;
  if (status != 0) {
    error_ = ::gai_strerror(status);
  } else {
    const addrinfo* chosen = results;
    for (const addrinfo* entry = results; entry; entry = entry->ai_next)
      if (entry->ai_family == AF_INET) {
        chosen = entry;
        break;
      }
    if (chosen && chosen->ai_addrlen <= sizeof address_) {
      std::memcpy(&address_, chosen->ai_addr, chosen->ai_addrlen);
      length_ = chosen->ai_addrlen;
    } else {
      error_ = "no address for host";
    }
    ::freeaddrinfo(results);
  }
  return true;
}

void HostResolution::publish() {
  // The release store pairs with the acquire in done(), making the result visible. It precedes the
  // write, so a loop woken by the eventfd finds done() true.
  done_.store(true, std::memory_order_release);
  std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(readyFd_, &one, sizeof one);
}

}  // namespace qv
