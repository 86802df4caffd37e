/*
 * Feeds queued URLs into new SoundLoader objects, starting up to maxTransfers() of them when a run
 * begins. Each transfer that ends, well or badly, counts as finished and starts the next queued
 * URL itself, so the run carries on without a central loop.
 */
#include "assets/loader/SoundLoaderPool.h"

#include <algorithm>

#include "assets/loader/PoolHandlers.h"
#include "platform/log/Log.h"

namespace qv {

std::shared_ptr<SoundLoaderPool> SoundLoaderPool::create(Config config) {
  auto pool = std::shared_ptr<SoundLoaderPool>(new SoundLoaderPool(config));
  pool->attach(config);
  return pool;
}

std::shared_ptr<SoundLoader> SoundLoaderPool::sound(const std::string& path) const {
  auto it = data().find(path);
  return it == data().end() ? nullptr : it->second.object<SoundLoader>();
}

void SoundLoaderPool::startRun() {
  // Stops early once the queue has nothing to start or loading() turns false.
  for (int started = 0; started < maxTransfers(); ++started)
    if (!loadNext() || !loading()) break;
}

bool SoundLoaderPool::loadNext() {
  auto self = std::static_pointer_cast<SoundLoaderPool>(shared_from_this());
  while (auto url = takeNextUrl()) {
    auto loader = std::make_shared<SoundLoader>(http(), decode_);
    // Handlers are set before start(), and get the pool weakly because the pool owns the loader.
    loader->setHandlers(poolHandlers(std::weak_ptr(self), loader.get()));
    loaders_.push_back(loader);
    if (loader->start(*url)) return true;
    Log::warn("sounds: could not start the transfer of " + *url);
    countFinished();  // counts as finished at once
  }
  return false;
}

void SoundLoaderPool::skip() {
  countFinished();
  loadNext();
}

void SoundLoaderPool::onTransferComplete(SoundLoader& loader) {
  forgetProgress(&loader);
  auto kept =
      std::find_if(loaders_.begin(), loaders_.end(), [&](const auto& held) { return held.get() == &loader; });
  // Hands the sound over before skip() counts the transfer.
  if (kept != loaders_.end()) onComplete(loader.url(), Value(*kept));
  skip();
}

void SoundLoaderPool::onIoError(SoundLoader& loader) {
  forgetProgress(&loader);
  skip();
}

void SoundLoaderPool::releaseTransfers() {
  for (auto& loader : loaders_) {
    // Handlers go first, so stop() cannot report back while the loop walks loaders_.
    loader->clearHandlers();
    loader->stop();
  }
  loaders_.clear();
}

}  // namespace qv
