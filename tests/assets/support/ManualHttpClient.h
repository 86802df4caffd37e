#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace qv::test {

// An HTTP client whose transfers wait until the test reports on them, one by one, so pools can
// be watched mid-run: progress, completion with a body, failure with a status.
class ManualHttpClient final : public HttpClient {
 public:
  TransferId get(const std::string& url, Handlers handlers) override;
  void cancel(TransferId id) override { waiting_.erase(id); }
  std::size_t activeTransfers() const override { return waiting_.size(); }

  // Each reports on the oldest waiting transfer of the address; false when none waits.
  bool progress(const std::string& url, std::uint64_t loaded, std::uint64_t total);
  bool complete(const std::string& url, std::string body);
  bool fail(const std::string& url, long status = 404);
  // Fails every waiting transfer with the status.
  void failAll(long status = 404);

  bool waiting(const std::string& url) const;
  std::vector<std::string> waitingUrls() const;
  const std::vector<std::string>& requested() const { return requested_; }
  int requestCount(const std::string& url) const;
  std::size_t mostAtOnce() const { return mostAtOnce_; }

 private:
  struct Waiting {
    std::string url;
    Handlers handlers;
  };
  std::map<TransferId, Waiting>::iterator oldest(const std::string& url);
  Handlers take(std::map<TransferId, Waiting>::iterator it);

  std::map<TransferId, Waiting> waiting_;
  std::vector<std::string> requested_;
  TransferId nextId_ = 1;
  std::size_t mostAtOnce_ = 0;
};

}  // namespace qv::test
