#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/loader/LoaderPoolEvent.h"
#include "platform/event/EventDispatcher.h"

namespace qv {

class HttpClient;

// A download pool: a queue of asset paths fetched from the content host ("http://" + host +
// path) by a bounded number of transfers at once, with a notice per loaded item, the run's
// overall progress and a notice when everything queued has finished. A run starts with load()
// on an idle pool and ends when the queue is empty and every transfer of the run has finished,
// with or without success; failures are not retried here (the image library does that).
class LoaderPool : public EventDispatcher, public std::enable_shared_from_this<LoaderPool> {
 public:
  using Listener = std::function<void(LoaderPoolEvent&)>;

  struct Config {
    std::vector<std::string> urls;     // asset paths queued at once
    Listener success;                  // ON_SUCCESS
    Listener itemSuccess;              // ON_ITEM_SUCCESS
    Listener itemError;                // ON_ITEM_ERROR
    std::shared_ptr<HttpClient> http;  // default: the application's client
    std::string host;                  // default: the content host of the build's servers
    int maxTransfers = 0;              // default: the content host's connection limit (12)
  };

  ~LoaderPool() override;

  // Queues the distinct non-empty paths of the list (in their first order); starts nothing.
  void pend(const std::vector<std::string>& paths);
  // Queues the paths, then starts a run unless one is under way (which then takes them up).
  void load(const std::vector<std::string>& paths = {});
  // Removes a path still waiting in the queue; false when it is not waiting there.
  bool cancel(const std::string& path);
  // Detaches every handler and listener and drops the queue and the data. Runs once.
  void destroy();
  bool destroyed() const { return destroyed_; }

  bool loading() const { return loading_; }
  const LoaderData& data() const { return *data_; }
  // Hands over what was loaded for the path and keeps no hold on it.
  Value take(const std::string& path);
  int urlCount() const { return urlCount_; }
  int loadedCount() const { return loadedCount_; }
  std::size_t queuedCount() const { return realUrls_.size(); }
  int maxTransfers() const { return maxTransfers_; }
  // The overall figure last raised with ON_PROGRESS (100 once a run has ended).
  double progress() const { return progress_; }

  // An asset path is fetched only when it begins with "/", so no path can name another host
  // ("@elsewhere/x.png" would); the others are left out of the queue.
  static bool fetchable(const std::string& path) { return !path.empty() && path.front() == '/'; }
  // "http://" + host + path, with spaces, control and non-ASCII bytes percent-encoded.
  std::string contentUrl(const std::string& path) const;
  // The asset path a content URL was queued for (else the URL without the content prefix).
  std::string assetPath(const std::string& url) const;

 protected:
  explicit LoaderPool(const Config& config);
  // Registers the configured listeners and queues the configured paths; the factories call it.
  void attach(const Config& config);

  // Starts the transfers of a new run.
  virtual void startRun() = 0;
  // Detaches the pool from its transfer objects and drops them.
  virtual void releaseTransfers() = 0;

  std::shared_ptr<HttpClient> http() const;
  // The next queued URL. When none is left and every transfer of the run has finished, the run
  // ends here (ON_SUCCESS).
  std::optional<std::string> takeNextUrl();
  void countFinished() { ++loadedCount_; }
  // A transfer's share of the run (bytes so far of the announced total; nothing while unknown).
  void onProgress(const void* transfer, std::uint64_t loaded, std::uint64_t total);
  void forgetProgress(const void* transfer) { tempProgress_.erase(transfer); }
  virtual void onHttpStatus(const void* /*transfer*/, long /*status*/) {}
  // Keeps the result under the URL's asset path and raises ON_ITEM_SUCCESS.
  void onComplete(const std::string& url, Value result);
  void dispatchError(const std::string& url, const std::string& error);

 private:
  void onAllComplete();
  void raise(EventType<LoaderPoolEvent> type, Params params);

  std::shared_ptr<HttpClient> http_;
  std::string host_;
  int maxTransfers_;
  bool loading_ = false;
  bool destroyed_ = false;
  int urlCount_ = 0;
  int loadedCount_ = 0;
  double progress_ = 0;
  std::shared_ptr<LoaderData> data_ = std::make_shared<LoaderData>();
  std::deque<std::string> realUrls_;
  std::map<std::string, std::string> urlLookUp_;      // content URL to asset path
  std::map<std::string, std::string> fullUrlLookUp_;  // asset path to content URL
  std::map<const void*, double> tempProgress_;
  std::vector<Subscription> listeners_;
};

}  // namespace qv
