#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/HttpResponse.h"

namespace qv {

// HTTP GET transfers that run beside the loop. Every outcome arrives on the loop thread on a later
// turn than the call that started the transfer; handlers may start or cancel transfers.
class HttpClient {
 public:
  using TransferId = std::uint64_t;

  struct Handlers {
    // Bytes so far and the announced total (0 while unknown).
    std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
    // The HTTP status, once the answer is in, before completion or failure.
    std::function<void(long status)> status;
    std::function<void(HttpResponse& response)> complete;
    // No answer, a transport error, or an error status (400 and above).
    std::function<void(HttpResponse& response)> failed;
    // The most the reader of the answer takes (0: the client's own cap). The transfer fails as
    // soon as the announced length, the bytes received or the bytes decoded pass it.
    std::size_t maxBytes = 0;
  };

  virtual ~HttpClient() = default;

  virtual TransferId get(const std::string& url, Handlers handlers) = 0;
  // A cancelled transfer reports nothing more.
  virtual void cancel(TransferId id) = 0;
  virtual std::size_t activeTransfers() const = 0;
};

}  // namespace qv
