#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace qv {

class Sound;

// Fetches sounds from the content host by content path ("http://" + host + path), at most the
// host's connection limit at a time, and decodes them. Each fetched path is reported once, with
// nullptr when it failed to download or decode.
class SoundDownloads {
 public:
  using Done = std::function<void(const std::string& path, std::shared_ptr<Sound> sound)>;

  explicit SoundDownloads(Done done, std::shared_ptr<HttpClient> http = nullptr);
  ~SoundDownloads();
  SoundDownloads(const SoundDownloads&) = delete;
  SoundDownloads& operator=(const SoundDownloads&) = delete;

  void fetch(const std::string& path);
  std::size_t running() const { return running_.size(); }
  std::size_t waiting() const { return queue_.size(); }

  static std::string contentUrl(const std::string& path);

 private:
  void startNext();
  void finished(HttpClient::TransferId id, std::shared_ptr<Sound> sound);

  Done done_;
  std::shared_ptr<HttpClient> http_;
  std::deque<std::string> queue_;
  std::map<HttpClient::TransferId, std::string> running_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
