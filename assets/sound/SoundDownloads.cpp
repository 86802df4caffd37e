/*
 * Keeps a queue of content paths and moves them into running transfers while the limit allows.
 * Each end of a transfer decodes the bytes or passes on nullptr, reports the path and then fills
 * the free place from the queue.
 */
#include "assets/sound/SoundDownloads.h"

#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "platform/log/Log.h"
#include "platform/sound/Sound.h"

namespace qv {

SoundDownloads::SoundDownloads(Done done, std::shared_ptr<HttpClient> http)
    : done_(std::move(done)), http_(std::move(http)) {}

SoundDownloads::~SoundDownloads() {
  // Transfers still running are cancelled without a report.
  if (http_)
    for (const auto& [id, path] : running_) http_->cancel(id);
}

std::string SoundDownloads::contentUrl(const std::string& path) {
  return std::string(ServerLink::kHttpPref) + Servers::cdnServer() + path;
}

void SoundDownloads::fetch(const std::string& path) {
  queue_.push_back(path);
  startNext();
}

void SoundDownloads::startNext() {
  // The shared client is looked up only when a fetch first needs it; while there is none, paths
  // stay queued.
  if (!http_) http_ = ServerLink::http();
  if (!http_) return;
  // At least one transfer is allowed, even for a configured limit of 0. With a limit of 2 and 5
  // queued paths, 2 run and 3 wait.
  auto limit = static_cast<std::size_t>(std::max(1, Servers::cdnMaxConnections()));
  while (!queue_.empty() && running_.size() < limit) {
    auto path = std::move(queue_.front());
    queue_.pop_front();
    // The id is known only once get() returns; the handlers run on a later turn.
    auto id = std::make_shared<HttpClient::TransferId>(0);
    // The handlers hold a plain this, so they test alive_ before using it.
    auto report = [alive = std::weak_ptr<bool>(alive_), this, id](std::shared_ptr<Sound> sound) {
      if (alive.lock()) finished(*id, std::move(sound));
    };
    *id = http_->get(contentUrl(path),
                     {.complete = [report, path](HttpResponse& response) {
                        auto sound = Sound::fromMemory(response.bytes());
                        if (!sound) Log::warn("Sound " + path + " cannot be decoded");
                        report(std::move(sound));
                      },
                      .failed = [report, path](HttpResponse& response) {
                        Log::info("Sound " + path + " did not download: " + response.error);
                        report(nullptr);
                      }});
    running_[*id] = path;
  }
}

void SoundDownloads::finished(HttpClient::TransferId id, std::shared_ptr<Sound> sound) {
  auto found = running_.find(id);
  if (found == running_.end()) return;
  // Copied before the entry is erased, because the report still needs it.
  auto path = found->second;
  running_.erase(found);
  // Held on the stack, since done_ may destroy this object and its members with it.
  std::weak_ptr<bool> alive = alive_;
  done_(path, std::move(sound));
  if (alive.lock()) startNext();  // the report may have released us
}

}  // namespace qv
