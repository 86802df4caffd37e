#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/lifetime/LifetimeToken.h"
#include "platform/net/HttpClient.h"

namespace qv {

// One HTTP GET of a content file with the notices the download pools follow: progress, the HTTP
// status, completion, an input/output failure (no answer, a transport error, an error status, a
// body the transfer refuses) and a security failure (the host refused access: 401 or 403).
// Every notice arrives on a later loop turn than start(); none arrives after stop().
class ContentTransfer {
 public:
  struct Handlers {
    std::function<void(ContentTransfer&, std::uint64_t loaded, std::uint64_t total)> progress;
    std::function<void(ContentTransfer&, long status)> httpStatus;
    std::function<void(ContentTransfer&)> complete;
    std::function<void(ContentTransfer&, const std::string& message)> ioError;
    std::function<void(ContentTransfer&, const std::string& message)> securityError;
  };

  explicit ContentTransfer(std::shared_ptr<HttpClient> http);
  virtual ~ContentTransfer();
  ContentTransfer(const ContentTransfer&) = delete;
  ContentTransfer& operator=(const ContentTransfer&) = delete;

  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  void clearHandlers() { handlers_ = {}; }

  // Starts the GET; false when it cannot start (no HTTP client, or a transfer under way).
  bool start(const std::string& url);
  // Stops a transfer under way (it reports nothing more) and drops the content.
  void stop();
  bool busy() const { return transfer_ != 0; }
  const std::string& url() const { return url_; }
  // The body of the last completed transfer, until stop().
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }

 protected:
  // The body has arrived: an error text refuses it (reported as an input/output failure).
  virtual std::string accept(std::span<const std::uint8_t> body);
  void dropBody();

 private:
  void arrived(HttpResponse& response);
  void failed(HttpResponse& response);

  std::shared_ptr<HttpClient> http_;
  Handlers handlers_;
  HttpClient::TransferId transfer_ = 0;
  std::string url_;
  std::string body_;
  LifetimeToken lifetime_;
};

}  // namespace qv
