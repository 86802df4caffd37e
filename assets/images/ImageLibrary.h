#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/images/TextureCache.h"
#include "assets/loader/ImageLoaderPool.h"
#include "platform/display/BitmapData.h"
#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/FreedMemory.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapTexture;
class Timer;

// The process's image cache by asset path ("/data/card/art/fireball.jpg"). Screens ask for a batch
// (loadMore, whose callbacks wait until every requested picture has arrived) or for one path
// (loadImage), then take copies (getBitmapData) or read the shared picture (getBitmapDataRef);
// the 3D table takes square power-of-two textures cached per path and scale (getTexture).
// Downloads go through one image pool (imageLoader). Paths still missing when a run ends are asked
// for again after a pause (the reload round), a bounded number of times; after the last try the
// batch goes on without them. Outside addresses ("http...") and anything else that does not begin
// with "/" are never loaded. The held pictures stay within a memory budget: past it, the least
// recently used ones that nothing else shows go first (asked for again, they load again); the
// pictures of a batch still loading are kept until its callbacks have run. A downloaded picture
// keeps the file it came from (within a budget of its own): when freed memory goes back to the
// system (after a screen change) the pictures nothing holds are let go and decode again from
// their files when asked for, without the network.
class ImageLibrary : public EventDispatcher, public std::enable_shared_from_this<ImageLibrary> {
 public:
  using Callback = std::function<void()>;
  // Makes the 3D texture of a square power-of-two picture; null when it cannot.
  using TextureMaker = std::function<std::shared_ptr<BitmapTexture>(const BitmapDataPtr& square)>;

  struct Config {
    LoaderPool::Config pool;      // the image pool's client, host and number of transfers
    double reloadDelayMs = 2000;  // the pause between a run that left paths missing and the next try
    int maxReloadRounds = 5;      // tries after the first before a path is given up
    TextureMaker makeTexture;     // default: a scene texture without mipmaps
    std::size_t memoryBudget = std::size_t(256) << 20;  // bytes of held pixels; 0: no limit
    std::size_t fileBudget = std::size_t(32) << 20;     // bytes of kept files; 0: no limit
  };

  static std::shared_ptr<ImageLibrary> create();
  static std::shared_ptr<ImageLibrary> create(Config config);
  ~ImageLibrary() override;

  // Requests every path not yet held or requested. The callback waits with the others for the end
  // of loading; it may be called before loadMore returns.
  void loadMore(const std::vector<std::string>& paths, Callback callback = {});
  // The same for items that are paths or objects whose "image" holds one (server records).
  void loadMoreItems(const Json& items, Callback callback = {});
  // The callback is called once the path is held (at once when it is already), or once it is given
  // up: refused, never fetchable, or missing after its last try (hasData tells which).
  void loadImage(const std::string& path, Callback callback = {});

  // A copy the caller owns; null when the path is not held.
  virtual BitmapDataPtr getBitmapData(const std::string& path);
  // The held picture itself, shared: not to be changed or disposed.
  virtual BitmapDataPtr getBitmapDataRef(const std::string& path);
  virtual bool hasData(const std::string& path) const;

  // The path's picture stretched over a square power-of-two texture (at most 2048) at the scale,
  // made once and shared; null when the path is not held or no texture can be made. Once in GL
  // its pixels are let go, and made again from the path's picture for a new context.
  std::shared_ptr<BitmapTexture> getTexture(const std::string& path, double scale);
  void clearTextureCache();

  // Holds a picture of width above 0 under the path (anything else is ignored).
  void put(const std::string& path, const BitmapDataPtr& bitmap);
  void fill(const LoaderData& bitmaps);
  // Withdraws a path still waiting in the pool's queue (not one whose transfer has started).
  void cancel(const std::string& path);
  void cancelMore(const std::vector<std::string>& paths);

  const std::shared_ptr<ImageLoaderPool>& imageLoader() const { return imageLoader_; }
  void destroy();
  bool destroyed() const { return destroyed_; }

  bool isPending(const std::string& path) const { return pendingMap_.count(path) != 0; }
  bool reloadScheduled() const;
  const std::vector<std::string>& reloadingList() const { return reloadingList_; }
  std::size_t waitingCallbacks() const { return callbackList_.size(); }
  std::size_t heldCount() const { return library_.size(); }
  // The pixel memory of the held pictures.
  std::size_t heldBytes() const;
  // The memory of the kept files of downloaded pictures.
  std::size_t fileBytes() const;
  std::size_t memoryBudget() const { return config_.memoryBudget; }
  std::size_t textureCount() const { return textures_.size(); }

 protected:
  explicit ImageLibrary(Config config);
  // Makes the pool and the reload timer and hooks them; the factories call it once owned.
  void start();
  // Marks the path as the most recently used.
  void touch(const std::string& path);
  // Whether the path's picture, let go, can be decoded again without the network.
  virtual bool decodesAgain(const std::string& path) const { return files_.count(path) != 0; }

  std::map<std::string, BitmapDataPtr> library_;

 private:
  void request(const std::vector<std::string>& paths, Callback callback, bool reloadRound);
  BitmapDataPtr textureSquare(const std::string& path, double scale);
  void executeCallback();
  void executeSingleCallback(const std::string& path);
  void onRunEnd();
  void reloadRound();
  // Lets go of the least recently used pictures nothing else shares until the budget holds.
  void keepWithinBudget();
  // Whether letting go of the held picture frees its pixels.
  bool freesOnLettingGo(const std::string& path, const BitmapDataPtr& bitmap) const;
  // Lets go of the held pictures nothing else holds or shares that decode again.
  void letGoOfUnheld();
  // A new picture from the path's kept file; null when there is none.
  BitmapDataPtr decodeFile(const std::string& path) const;

  Config config_;
  bool destroyed_ = false;
  std::shared_ptr<ImageLoaderPool> imageLoader_;
  std::unique_ptr<Timer> reloadingTimer_;
  std::set<std::string> pendingMap_;
  std::deque<Callback> callbackList_;
  std::map<std::string, std::deque<Callback>> singleCallbacks_;
  std::vector<std::string> reloadingList_;
  std::map<std::string, int> failedRounds_;       // reload rounds a path has failed in, since last asked for
  std::map<std::string, std::uint64_t> lastUse_;  // by path: the use count when last put or read
  std::uint64_t uses_ = 0;
  std::set<std::string> batchPaths_;                    // asked for by the batches still waiting
  std::map<std::string, ImageLoaderPool::File> files_;  // downloaded pictures' files, by path
  TextureCache textures_;
  FreedMemory::Releaser releaser_{[this] { letGoOfUnheld(); }};
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
