#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/net/HttpClient.h"

namespace qv::test {

// Passes transfers on to another client and counts them: requests per address and the most
// under way at once.
class CountingHttpClient final : public HttpClient {
 public:
  explicit CountingHttpClient(std::shared_ptr<HttpClient> inner) : inner_(std::move(inner)) {}

  TransferId get(const std::string& url, Handlers handlers) override;
  void cancel(TransferId id) override;
  std::size_t activeTransfers() const override { return inner_->activeTransfers(); }

  int requestCount(const std::string& url) const;
  std::size_t requestTotal() const { return total_; }
  std::size_t mostAtOnce() const { return mostAtOnce_; }

 private:
  void ended(TransferId id);

  std::shared_ptr<HttpClient> inner_;
  std::map<std::string, int> requests_;
  std::set<TransferId> underWay_;
  std::size_t total_ = 0;
  std::size_t mostAtOnce_ = 0;
};

}  // namespace qv::test
