#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/loader/ImageLoader.h"
#include "assets/loader/LoaderPool.h"

namespace qv {

// The image library's pool: its loaders (one per parallel transfer, 12 by default) are made with
// the pool and reused, each emptied after its transfer; decoded pictures are kept in data(), and
// the files they came from until taken (takeFile), so a picture can be decoded again later.
// A security failure raises ON_ITEM_ERROR with "securityError"; content that cannot be taken as a
// picture is reported in a warning box, once per path for the pool's life, since the library asks
// for it again; other failures are only missing from data() when the run ends.
class ImageLoaderPool final : public LoaderPool {
 public:
  static constexpr const char* kSecurityError = "securityError";

  static std::shared_ptr<ImageLoaderPool> create(Config config = {});

  using File = std::shared_ptr<const std::vector<std::uint8_t>>;

  // The picture loaded for the path, or null.
  BitmapDataPtr bitmap(const std::string& path) const;
  // Hands over the file the path's picture was decoded from; null when there is none.
  File takeFile(const std::string& path);
  const std::vector<std::unique_ptr<ImageLoader>>& loaders() const { return loaders_; }
  // Starts the loader on the next queued URL; true when one was started.
  bool loadNext(ImageLoader& loader);

 private:
  explicit ImageLoaderPool(const Config& config) : LoaderPool(config) {}
  void makeLoaders();
  void startRun() override;
  void releaseTransfers() override;

  template <class Pool, class Transfer>
  friend ContentTransfer::Handlers poolHandlers(std::weak_ptr<Pool>, Transfer*);

  void skip(ImageLoader& loader);
  void onTransferComplete(ImageLoader& loader);
  void onIoError(ImageLoader& loader);
  void onSecurityError(ImageLoader& loader);
  void reportUndecodable(const std::string& url, const std::string& reason);

  std::vector<std::unique_ptr<ImageLoader>> loaders_;
  std::set<std::string> reportedUndecodable_;
  std::map<std::string, File> files_;
};

}  // namespace qv
