#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/net/HttpClient.h"

namespace qv::test {

// HTTP answers scripted by address. A scripted answer arrives on the next loop turn; a request
// for an address with no script waits until the test answers it. An answer over the request's
// maxBytes fails as the real client fails it.
class FakeHttpClient final : public HttpClient {
 public:
  explicit FakeHttpClient(Loop& loop = Loop::main()) : loop_(loop) {}

  void respond(const std::string& url, std::string body, long status = 200);
  void failWith(const std::string& url, std::string error);
  // Answers the oldest waiting request for the address now; false when none waits.
  bool answer(const std::string& url, std::string body, long status = 200);

  TransferId get(const std::string& url, Handlers handlers) override;
  void cancel(TransferId id) override { pending_.erase(id); }
  std::size_t activeTransfers() const override { return pending_.size(); }

  const std::vector<std::string>& requested() const { return requested_; }

 private:
  struct Script {
    HttpResponse response;
  };
  struct Pending {
    std::string url;
    Handlers handlers;
  };
  void deliver(TransferId id, HttpResponse response);

  Loop& loop_;
  std::map<std::string, Script> scripts_;
  std::map<TransferId, Pending> pending_;
  std::vector<std::string> requested_;
  TransferId nextId_ = 1;
};

}  // namespace qv::test
