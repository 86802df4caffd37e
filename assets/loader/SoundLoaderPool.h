#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/loader/LoaderPool.h"
#include "assets/loader/SoundLoader.h"

namespace qv {

// The sound library's pool: a new sound object per transfer, kept as the loaded sound in data()
// (and in loaders()). Failures of any kind only leave the path out of data(); sounds are not
// asked for again.
class SoundLoaderPool final : public LoaderPool {
 public:
  struct Config : LoaderPool::Config {
    SoundLoader::Decoder decode;  // the sound library's decoder; none: the bytes are kept as they came
  };

  static std::shared_ptr<SoundLoaderPool> create(Config config = {});

  // The sound object loaded for the path, or null.
  std::shared_ptr<SoundLoader> sound(const std::string& path) const;
  const std::vector<std::shared_ptr<SoundLoader>>& loaders() const { return loaders_; }
  // Starts a new sound object on the next queued URL; true when one was started.
  bool loadNext();

 private:
  explicit SoundLoaderPool(const Config& config) : LoaderPool(config), decode_(config.decode) {}
  void startRun() override;
  void releaseTransfers() override;

  template <class Pool, class Transfer>
  friend ContentTransfer::Handlers poolHandlers(std::weak_ptr<Pool>, Transfer*);

  void skip();
  void onTransferComplete(SoundLoader& loader);
  void onIoError(SoundLoader& loader);
  void onSecurityError(SoundLoader& loader) { onIoError(loader); }

  SoundLoader::Decoder decode_;
  std::vector<std::shared_ptr<SoundLoader>> loaders_;
};

}  // namespace qv
