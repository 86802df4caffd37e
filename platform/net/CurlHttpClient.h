#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Loop.h"
#include "platform/net/HttpClient.h"

namespace qv {

// The HTTP client over libcurl's multi interface: curl's sockets are watched by the loop and its
// timer is a loop timer, so transfers advance without blocking and many run at once.
class CurlHttpClient final : public HttpClient {
 public:
  struct Config {
    std::size_t maxBodyBytes = std::size_t{64} << 20;
    long connectTimeoutMs = 15000;
    long stallSeconds = 60;  // a transfer that moves no byte for this long fails
    long maxRedirects = 3;   // followed only to the same scheme, host and port
    std::string userAgent = "quarvyn";
  };

  explicit CurlHttpClient(Loop& loop = Loop::main());
  CurlHttpClient(Config config, Loop& loop);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  TransferId get(const std::string& url, Handlers handlers) override;
  void cancel(TransferId id) override;
  std::size_t activeTransfers() const override { return transfers_.size(); }

 private:
  struct Transfer;
  struct Callbacks;
  friend struct Callbacks;

  bool openMulti();
  void watchSocket(int fd, int what);
  void scheduleTimer(long timeoutMs);
  void drive(int fd, int events);
  void deliver();
  // Restarts a transfer answered with a redirect to the same scheme, host and port.
  bool follow(Transfer& transfer);
  void finish(Transfer& transfer, int result);
  // Without the HTTP library a transfer fails on the next turn with the reason.
  void failWithoutLibrary(Transfer& transfer);

  Config config_;
  Loop& loop_;
  void* multi_ = nullptr;  // CURLM
  TransferId nextId_ = 1;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  std::map<int, Subscription> watches_;
  std::set<TransferId> finishing_;  // finished transfers whose outcome is being reported
  TimerHandle timer_;
  LifetimeToken lifetime_;
};

}  // namespace qv
