#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/RequestEvent.h"
#include "platform/event/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/value/Json.h"

namespace qv {

// One HTTP GET of "http://" + host + url whose answer is a text. A failed transfer shows a
// warning box unless suppressed and raises ON_FAIL; an answer raises ON_SUCCESS. While the
// transfer runs the request keeps itself alive.
class Request : public EventDispatcher, public std::enable_shared_from_this<Request> {
 public:
  using Callback = std::function<void(RequestEvent&)>;

  struct Config {
    std::string host;  // host, or host:port; default: the connection's host when the request is made
    std::string url;   // the path, from "/"
    Json callbackParams;
    bool suppressMessages = false;
    bool suppressParseErrors = false;  // JsonRequest: no warning box when the answer is not JSON
    bool autoDestroy = false;
    Callback success;
    Callback fail;
    Callback complete;                 // bound to whichever of the two has no callback of its own
    std::shared_ptr<HttpClient> http;  // default: the application's
    std::size_t maxBytes = 0;          // the most the reader of the answer takes; 0: the client's cap
  };

  static std::shared_ptr<Request> create(Config config);
  static std::shared_ptr<Request> execute(Config config);
  ~Request() override;

  // Starts the GET; a request still running is cancelled first.
  void request();
  void destroy();
  bool destroyed() const { return destroyed_; }

  std::string address() const;
  const std::string& host() const { return host_; }
  const std::string& url() const { return url_; }
  bool loading() const { return transfer_ != 0; }

 protected:
  explicit Request(Config& config);
  template <class T>
  static std::shared_ptr<T> make(Config config) {
    auto request = std::shared_ptr<T>(new T(config));
    request->bindCallbacks(config);
    return request;
  }
  // The answer's text as data: nothing for a plain request.
  virtual Json decodeData(const std::string& text);

  bool suppressParseErrors_;

 private:
  void bindCallbacks(Config& config);
  void cancelTransfer();
  void arrived(HttpResponse& response);
  void failed(HttpResponse& response);
  void raise(EventType<RequestEvent> type, Json params);

  std::string host_;
  std::string url_;
  Json callbackParams_;
  bool suppressMessages_;
  bool autoDestroy_;
  bool destroyed_ = false;
  std::size_t maxBytes_;
  std::weak_ptr<HttpClient> http_;  // weak: a transfer in flight holds the request, not the reverse
  HttpClient::TransferId transfer_ = 0;
  std::vector<Subscription> callbacks_;
};

}  // namespace qv
