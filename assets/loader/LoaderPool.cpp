/*
 * Keeps the queue, the counts and the results of a download run, while a derived pool owns the
 * transfers. pend() turns paths into URLs, load() opens a run, and the derived pool draws URLs
 * with takeNextUrl() and reports back through onComplete(), dispatchError() and countFinished().
 * The run ends inside takeNextUrl(), so a derived pool must count each finished item and then ask
 * again, even when it expects no more URLs.
 */
#include "assets/loader/LoaderPool.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "platform/log/Log.h"

namespace qv {

LoaderPool::LoaderPool(const Config& config)
    : http_(config.http),
      host_(config.host),
      maxTransfers_(config.maxTransfers > 0 ? config.maxTransfers : Servers::cdnMaxConnections()) {}

LoaderPool::~LoaderPool() = default;

void LoaderPool::attach(const Config& config) {
  if (config.success) listeners_.push_back(on(LoaderPoolEvent::ON_SUCCESS, config.success));
  if (config.itemSuccess) listeners_.push_back(on(LoaderPoolEvent::ON_ITEM_SUCCESS, config.itemSuccess));
  if (config.itemError) listeners_.push_back(on(LoaderPoolEvent::ON_ITEM_ERROR, config.itemError));
  if (!config.urls.empty()) pend(config.urls);
}

std::shared_ptr<HttpClient> LoaderPool::http() const {
  // The default client is looked up at each call and not stored in the pool.
  return http_ ? http_ : ServerLink::http();
}

std::string LoaderPool::contentUrl(const std::string& path) const {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = std::string(ServerLink::kHttpPref) + (host_.empty() ? Servers::cdnServer() : host_);
  // The unsigned type matters: byte 0xE9 stays 233 and gives "%E9", while a negative char would
  // index outside kHex. A space, 0x20, gives "%20". A "%" already in the path passes unchanged.
  for (unsigned char c : path) {
    if (c <= 0x20 || c >= 0x7F) {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    } else {
      url += char(c);
    }
  }
  return url;
}

std::string LoaderPool::assetPath(const std::string& url) const {
  // The lookup comes first because stripping the prefix does not undo the encoding: for "/a b.png"
  // the fallback would return "/a%20b.png".
  if (auto it = urlLookUp_.find(url); it != urlLookUp_.end()) return it->second;
  std::string prefix = contentUrl("");
  return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : url;
}

void LoaderPool::pend(const std::vector<std::string>& paths) {
  if (destroyed_) return;
  // Duplicates are dropped within this call only; a path queued by an earlier call is queued and
  // counted again.
  std::set<std::string> seen;
  for (const auto& path : paths) {
    if (!fetchable(path)) {
      if (!path.empty()) Log::warn("content: not an asset path: " + path);
      continue;
    }
    if (!seen.insert(path).second) continue;
    std::string url = contentUrl(path);
    realUrls_.push_back(url);
    urlLookUp_[url] = path;
    fullUrlLookUp_[path] = url;
    ++urlCount_;
  }
}

void LoaderPool::load(const std::vector<std::string>& paths) {
  if (destroyed_) return;
  if (!paths.empty()) pend(paths);
  if (loading_) return;
  loading_ = true;
  // Only the finished count restarts. urlCount_ already includes paths queued before the run, and
  // onAllComplete() sets it back to zero.
  loadedCount_ = 0;
  auto self = shared_from_this();  // a listener of the run's end may drop the pool
  startRun();
}

bool LoaderPool::cancel(const std::string& path) {
  auto lookup = fullUrlLookUp_.find(path);
  if (lookup == fullUrlLookUp_.end()) return false;
  // A URL already handed to a transfer is no longer in the queue, so it is not cancelled and keeps
  // its lookup entries.
  auto queued = std::find(realUrls_.begin(), realUrls_.end(), lookup->second);
  if (queued == realUrls_.end()) return false;
  realUrls_.erase(queued);
  urlLookUp_.erase(lookup->second);
  fullUrlLookUp_.erase(lookup);
  // The run's end depends on this count: with one of 3 paths cancelled, 2 finished items are
  // enough.
  --urlCount_;
  return true;
}

std::optional<std::string> LoaderPool::takeNextUrl() {
  if (destroyed_) return std::nullopt;
  if (!realUrls_.empty()) {
    std::string url = std::move(realUrls_.front());
    realUrls_.pop_front();
    return url;
  }
  // The loading_ test keeps an idle pool from announcing an end. A run started with nothing queued
  // ends at once, since 0 >= 0.
  if (loading_ && loadedCount_ >= urlCount_) onAllComplete();
  return std::nullopt;
}

void LoaderPool::onProgress(const void* transfer, std::uint64_t loaded, std::uint64_t total) {
  if (destroyed_) return;
  // With 4 items in the run, 50 of 200 bytes give 25 percent of one item, or 6.25 overall; one
  // finished item adds 25, making 31.25. A division by a zero urlCount_ gives a value that is not
  // finite, which becomes 0 below.
  double share = total > 0 ? double(std::min(loaded, total)) / double(total) * 100.0 / urlCount_ : 0.0;
  tempProgress_[transfer] = std::isfinite(share) ? share : 0.0;
  double overall = loadedCount_ * 100.0 / urlCount_;
  for (const auto& [_, part] : tempProgress_) overall += part;
  progress_ = std::isfinite(overall) ? overall : 0.0;
  raise(LoaderPoolEvent::ON_PROGRESS, {{"progress", progress_}});
}

void LoaderPool::onComplete(const std::string& url, Value result) {
  if (destroyed_) return;
  std::string path = assetPath(url);
  (*data_)[path] = std::move(result);
  // The event shares the pool's live map, not a snapshot, so items loaded or taken later change
  // what its holder sees.
  raise(LoaderPoolEvent::ON_ITEM_SUCCESS,
        {{"url", path}, {"data", std::shared_ptr<const LoaderData>(data_)}});
}

Value LoaderPool::take(const std::string& path) {
  auto it = data_->find(path);
  if (it == data_->end()) return {};
  Value taken = std::move(it->second);
  data_->erase(it);
  return taken;
}

void LoaderPool::dispatchError(const std::string& url, const std::string& error) {
  if (destroyed_) return;
  raise(LoaderPoolEvent::ON_ITEM_ERROR, {{"url", assetPath(url)}, {"error", error}});
}

void LoaderPool::onAllComplete() {
  // The state is reset before the notice, so a listener can call load() and begin a new run; data_
  // keeps its results across runs.
  urlCount_ = 0;
  loading_ = false;
  tempProgress_.clear();
  progress_ = 100;
  raise(LoaderPoolEvent::ON_SUCCESS, {{"data", std::shared_ptr<const LoaderData>(data_)}, {"progress", 100}});
}

void LoaderPool::raise(EventType<LoaderPoolEvent> type, Params params) {
  LoaderPoolEvent event(type, std::move(params));
  dispatchEvent(event);
}

void LoaderPool::destroy() {
  if (destroyed_) return;
  // Set first, so that calls made back into the pool during the teardown return early.
  destroyed_ = true;
  releaseTransfers();
  listeners_.clear();
  removeAllListeners();
  realUrls_.clear();
  urlLookUp_.clear();
  fullUrlLookUp_.clear();
  tempProgress_.clear();
  // A new map replaces the old one instead of clearing it, because events still held elsewhere
  // share the old map.
  data_ = std::make_shared<LoaderData>();
  loading_ = false;
}

}  // namespace qv
