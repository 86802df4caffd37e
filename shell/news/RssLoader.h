#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class Request;

// Fetches a news feed over HTTP and reads it as RSS 2.0. The items go to onComplete as records
// ({"title", "link", "description", "pubDate": seconds UTC or null, "pubDateText"}); a transfer
// failure or a text that is no feed goes to onFailure with the reason the player is shown.
class RssLoader {
 public:
  static constexpr const char* kParseFailure = "Can not parse rss feed";
  static constexpr const char* kTransferFailure = "IOError : ";

  struct Config {
    std::string url;   // the path on the game server's HTTP host, from "/"
    std::string host;  // default: the connection's
  };

  explicit RssLoader(Config config) : config_(std::move(config)) {}
  ~RssLoader();

  std::function<void(Json items)> onComplete;
  std::function<void(const std::string& reason)> onFailure;

  // One GET per call; a fetch still running is dropped first.
  void load();
  const std::string& url() const { return config_.url; }

  // The feed's text as records, or the reason it is refused.
  static Json itemsOf(const std::string& text, std::string& failure);

 private:
  void fail(const std::string& reason);

  Config config_;
  std::shared_ptr<Request> request_;
};

}  // namespace qv
