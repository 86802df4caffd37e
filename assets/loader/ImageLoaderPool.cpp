/*
 * Feeds queued URLs to a fixed set of reusable loaders. startRun() gives each idle loader a URL;
 * when its transfer ends, the matching handler stores or reports the result, and skip() empties
 * the loader, counts the item and asks for the next URL. The request that finds the queue empty
 * and all items counted ends the run.
 */
#include "assets/loader/ImageLoaderPool.h"

#include "assets/loader/PoolHandlers.h"
#include "core/net/UiHooks.h"
#include "platform/log/Log.h"

namespace qv {

std::shared_ptr<ImageLoaderPool> ImageLoaderPool::create(Config config) {
  // The loaders' handlers need a weak pointer to the pool, which shared_from_this() can supply
  // only once a shared_ptr owns it, so this cannot happen in the constructor.
  auto pool = std::shared_ptr<ImageLoaderPool>(new ImageLoaderPool(config));
  pool->makeLoaders();
  pool->attach(config);
  return pool;
}

void ImageLoaderPool::makeLoaders() {
  auto self = std::static_pointer_cast<ImageLoaderPool>(shared_from_this());
  for (int i = 0; i < maxTransfers(); ++i) {
    auto loader = std::make_unique<ImageLoader>(http());
    loader->setHandlers(poolHandlers(std::weak_ptr(self), loader.get()));
    loaders_.push_back(std::move(loader));
  }
}

void ImageLoaderPool::startRun() {
  for (auto& loader : loaders_) {
    if (loader->busy()) continue;
    // A failed loadNext() may have ended the run, and a listener may then have destroyed the pool
    // and emptied loaders_, so the loop must stop here.
    if (!loadNext(*loader) || !loading()) break;
  }
}

// The loader must be idle: start() refuses a busy one, and the loop would then use up the queue as
// finished items.
bool ImageLoaderPool::loadNext(ImageLoader& loader) {
  while (auto url = takeNextUrl()) {
    if (loader.start(*url)) return true;
    Log::warn("images: could not start the transfer of " + *url);
    countFinished();  // counts as finished at once; the loader takes the next one
  }
  return false;
}

void ImageLoaderPool::skip(ImageLoader& loader) {
  loader.unload();
  // Counting comes before loadNext(): for the last of 3 items the count must reach 3 before
  // takeNextUrl() compares it, or the run would not end.
  countFinished();
  loadNext(loader);
}

BitmapDataPtr ImageLoaderPool::bitmap(const std::string& path) const {
  auto it = data().find(path);
  return it == data().end() ? nullptr : it->second.object<BitmapData>();
}

void ImageLoaderPool::onTransferComplete(ImageLoader& loader) {
  forgetProgress(&loader);
  std::string url = loader.url();
  std::string reason;
  if (auto picture = loader.decodeContent(&reason)) {
    auto bytes = loader.bytes();
    // The bytes are copied before skip() empties the loader, and before the notice, so a listener
    // can already call takeFile().
    files_[assetPath(url)] = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    onComplete(url, Value(std::move(picture)));
  } else
    reportUndecodable(url, reason);
  skip(loader);
}

ImageLoaderPool::File ImageLoaderPool::takeFile(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return nullptr;
  File file = std::move(it->second);
  files_.erase(it);
  return file;
}

void ImageLoaderPool::reportUndecodable(const std::string& url, const std::string& reason) {
  Log::warn("images: " + reason + " from " + url);
  if (reportedUndecodable_.insert(assetPath(url)).second)
    UiHooks::warn("DecodeError:" + reason + " from " + url);
}

void ImageLoaderPool::onIoError(ImageLoader& loader) {
  forgetProgress(&loader);
  skip(loader);
}

void ImageLoaderPool::onSecurityError(ImageLoader& loader) {
  forgetProgress(&loader);
  dispatchError(loader.url(), kSecurityError);
  skip(loader);
}

void ImageLoaderPool::releaseTransfers() {
  for (auto& loader : loaders_) {
    loader->clearHandlers();
    loader->unload();
  }
  loaders_.clear();
  files_.clear();
}

}  // namespace qv
