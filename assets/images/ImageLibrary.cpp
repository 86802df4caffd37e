/*
 * Keeps decoded pictures in library_ and their downloaded files in files_, and runs the callbacks
 * waiting for them. A request marks its new paths in pendingMap_ and passes them to the pool; each
 * arrival goes through put(), which clears the mark and runs the path's single callbacks. What is
 * still pending when the run ends is retried by timer or given up, and batch callbacks run once no
 * retry is left. Callbacks may re-enter or drop the library, so the methods that run them hold a
 * shared reference and take each callback out of its queue before calling it.
 */
#include "assets/images/ImageLibrary.h"

#include <cairo.h>

#include <algorithm>

#include "assets/images/ImageLibraryEvent.h"
#include "core/util/BitmapUtil.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "platform/log/Log.h"
#include "platform/loop/Timer.h"

namespace qv {

namespace {

std::shared_ptr<BitmapTexture> sceneTexture(const BitmapDataPtr& square) {
  std::string error;
  auto texture = BitmapTexture::fromPicture(square, false, &error);
  if (!texture) Log::warn("images: no texture: " + error);
  return texture;
}

// An item that holds no path, such as {"image": 5}, gives an empty string instead of an error, so
// one bad record does not stop the rest of its batch.
std::string itemPath(const Json& item) {
  if (item.is_string()) return item.get<std::string>();
  if (item.is_object())
    if (auto image = item.find("image"); image != item.end() && image->is_string())
      return image->get<std::string>();
  return {};
}

}  // namespace

std::shared_ptr<ImageLibrary> ImageLibrary::create() {
  return create(Config{});
}

std::shared_ptr<ImageLibrary> ImageLibrary::create(Config config) {
  auto library = std::shared_ptr<ImageLibrary>(new ImageLibrary(std::move(config)));
  library->start();
  return library;
}

ImageLibrary::ImageLibrary(Config config) : config_(std::move(config)) {
  if (!config_.makeTexture) config_.makeTexture = sceneTexture;
}

ImageLibrary::~ImageLibrary() {
  if (imageLoader_) imageLoader_->destroy();
}

// Runs after construction because weak_from_this() is empty until a shared_ptr owns the object. It
// also makes the pool and the timer that the request methods use without a null check. The
// listeners hold the library weakly, so its own pool and timer do not keep it alive.
void ImageLibrary::start() {
  imageLoader_ = ImageLoaderPool::create(config_.pool);
  auto weak = weak_from_this();
  subscriptions_.push_back(imageLoader_->on(LoaderPoolEvent::ON_SUCCESS, weak,
                                            [](ImageLibrary& self, LoaderPoolEvent&) { self.onRunEnd(); }));
  subscriptions_.push_back(imageLoader_->on(
      LoaderPoolEvent::ON_ITEM_SUCCESS, weak, [](ImageLibrary& self, LoaderPoolEvent& event) {
        // The library is the picture's one holder.
        if (!event.url) return;
        self.put(*event.url, self.imageLoader_->take(*event.url).object<BitmapData>());
        // The file is stored after put(), which erases the path's older file. The count check
        // leaves the file out when put() ignored the picture, or when a callback or the budget has
        // already removed it.
        if (auto file = self.imageLoader_->takeFile(*event.url); file && self.library_.count(*event.url))
          self.files_[*event.url] = std::move(file);
      }));
  subscriptions_.push_back(
      imageLoader_->on(LoaderPoolEvent::ON_ITEM_ERROR, weak, [](ImageLibrary& self, LoaderPoolEvent& event) {
        if (!event.url) return;  // a refused path is not asked for again
        // Once out of pendingMap_ the path is not seen by onRunEnd, so no reload round asks for
        // it. Batch callbacks still wait for the end of the run.
        self.pendingMap_.erase(*event.url);
        self.failedRounds_.erase(*event.url);
        self.executeSingleCallback(*event.url);
      }));
  reloadingTimer_ = std::make_unique<Timer>(config_.reloadDelayMs, 1);
  subscriptions_.push_back(reloadingTimer_->on(TimerEvent::TIMER, weak,
                                               [](ImageLibrary& self, TimerEvent&) { self.reloadRound(); }));
}

void ImageLibrary::loadMoreItems(const Json& items, Callback callback) {
  std::vector<std::string> paths;
  if (items.is_array())
    for (const auto& item : items) paths.push_back(itemPath(item));
  request(paths, std::move(callback), false);
}

void ImageLibrary::loadMore(const std::vector<std::string>& paths, Callback callback) {
  request(paths, std::move(callback), false);
}

// Shared by new requests and reload rounds. A new request resets a path's count of failed rounds;
// a reload round keeps it, or the tries would never run out.
void ImageLibrary::request(const std::vector<std::string>& paths, Callback callback, bool reloadRound) {
  if (destroyed_) return;
  if (callback) callbackList_.push_back(std::move(callback));
  std::vector<std::string> fresh;
  for (const auto& path : paths) {
    if (callback) batchPaths_.insert(path);
    // hasData is virtual, so a subclass can hold paths back from download. The insert comes last
    // and fails for a path already pending, so a path named twice, or by two batches, is loaded
    // once.
    if (!LoaderPool::fetchable(path) || hasData(path) || !pendingMap_.insert(path).second) continue;
    if (!reloadRound) failedRounds_.erase(path);  // asked for anew: a fresh set of tries
    fresh.push_back(path);
  }
  if (!fresh.empty()) {
    imageLoader_->load(fresh);
  } else if (!imageLoader_->loading()) {
    // With nothing new and an idle pool no run end will come, so the callbacks are run here. This
    // also finishes a batch whose missing paths were all put by other means before its reload
    // round. The reference is taken before the event because a listener may drop the library.
    auto self = shared_from_this();
    ImageLibraryEvent event(ImageLibraryEvent::ON_NOTHING_TO_LOAD);
    dispatchEvent(event);
    executeCallback();
  }
}

void ImageLibrary::loadImage(const std::string& path, Callback callback) {
  if (destroyed_) return;
  if (callback) singleCallbacks_[path].push_back(std::move(callback));
  if (hasData(path) || !LoaderPool::fetchable(path))
    executeSingleCallback(path);  // held, or never to be: the caller finds out with hasData
  else
    request({path}, {}, false);
}

// Sorts the paths that did not arrive into those to retry and those to give up. With
// maxReloadRounds at 5, a path's count goes from 0 to 5 over five failed runs; the sixth finds 5
// >= 5 and gives up after 6 tries. While one path is still to be retried, the batch callbacks go
// on waiting, but the single callbacks of given-up paths run now.
void ImageLibrary::onRunEnd() {
  std::vector<std::string> retry, givenUp;
  for (const auto& path : pendingMap_) {
    int& rounds = failedRounds_[path];
    if (rounds >= config_.maxReloadRounds) {
      Log::warn("images: giving up on " + path + " after " + std::to_string(rounds + 1) + " tries");
      failedRounds_.erase(path);
      givenUp.push_back(path);
      continue;
    }
    ++rounds;
    retry.push_back(path);
  }
  reloadingList_ = std::move(retry);
  auto self = shared_from_this();  // a callback may drop the library
  if (reloadingList_.empty()) {
    executeCallback();
  } else {
    // The marks must go before the reload round: request() skips pending paths, so it would find
    // nothing fresh to load.
    pendingMap_.clear();
    if (!reloadingTimer_->running()) reloadingTimer_->start();
  }
  for (const auto& path : givenUp) executeSingleCallback(path);
}

void ImageLibrary::reloadRound() {
  reloadingTimer_->reset();
  auto paths = reloadingList_;
  request(paths, {}, true);
}

bool ImageLibrary::reloadScheduled() const {
  return reloadingTimer_ && reloadingTimer_->running();
}

void ImageLibrary::executeCallback() {
  auto self = shared_from_this();  // a callback may drop the library
  // Paths given up are forgotten here, so a later request can ask for them again.
  pendingMap_.clear();
  while (!callbackList_.empty() && !destroyed_) {
    // Taken off the list before the call: a callback that asks for pictures already held can
    // re-enter this method, and would otherwise be run a second time.
    Callback callback = std::move(callbackList_.front());
    callbackList_.pop_front();
    callback();
  }
  if (callbackList_.empty()) {
    batchPaths_.clear();
    keepWithinBudget();
  }
}

void ImageLibrary::executeSingleCallback(const std::string& path) {
  auto self = shared_from_this();
  // The entry is looked up again on each turn, because a callback may erase it by re-entering for
  // the same path or by destroying the library, which would leave the old iterator dangling.
  for (auto it = singleCallbacks_.find(path);
       it != singleCallbacks_.end() && !it->second.empty() && !destroyed_; it = singleCallbacks_.find(path)) {
    Callback callback = std::move(it->second.front());
    it->second.pop_front();
    callback();
  }
  singleCallbacks_.erase(path);
}

BitmapDataPtr ImageLibrary::getBitmapData(const std::string& path) {
  auto held = library_.find(path);
  if (held == library_.end()) {
    if (!files_.count(path)) return nullptr;
    touch(path);
    return decodeFile(path);  // a copy alone does not fill the cache again
  }
  touch(path);
  return held->second->clone();
}

BitmapDataPtr ImageLibrary::getBitmapDataRef(const std::string& path) {
  auto held = library_.find(path);
  if (held == library_.end()) {
    auto decoded = decodeFile(path);
    if (!decoded) return nullptr;
    // Stored directly and not through put(), which would erase the file the picture has just been
    // decoded from.
    held = library_.emplace(path, std::move(decoded)).first;
  }
  touch(path);
  return held->second;
}

// A growing counter instead of a clock gives every use its own number, so ordering by age has no
// ties.
void ImageLibrary::touch(const std::string& path) {
  lastUse_[path] = ++uses_;
}

BitmapDataPtr ImageLibrary::decodeFile(const std::string& path) const {
  auto file = files_.find(path);
  if (file == files_.end()) return nullptr;
  auto bitmap = BitmapData::decode(*file->second);
  return bitmap && bitmap->width() > 0 ? bitmap : nullptr;
}

// Drops the oldest pictures until the totals fit. At the default 256 MiB, 64 pictures of 1024x1024
// (4 MiB each) fit exactly; a 65th makes the oldest one that can be freed go, and the loop then
// stops dropping pictures because the total no longer exceeds the budget. Pictures in use
// elsewhere are passed over, so the total can stay above it.
void ImageLibrary::keepWithinBudget() {
  std::size_t held = heldBytes(), files = fileBytes();
  const bool overPixels = config_.memoryBudget != 0 && held > config_.memoryBudget;
  const bool overFiles = config_.fileBudget != 0 && files > config_.fileBudget;
  if (!overPixels && !overFiles) return;
  // A copy, since the loop erases from lastUse_. Whatever adds to library_ must also call touch(),
  // or the entry is missing here.
  std::vector<std::pair<std::uint64_t, std::string>> byAge;
  for (const auto& [path, use] : lastUse_) byAge.emplace_back(use, path);
  std::sort(byAge.begin(), byAge.end());
  auto dropFile = [this, &files](const std::string& path) {
    if (auto file = files_.find(path); file != files_.end()) {
      files -= file->second->size();
      files_.erase(file);
    }
  };
  for (const auto& [_, path] : byAge) {
    auto bitmap = library_.find(path);
    if (config_.memoryBudget != 0 && held > config_.memoryBudget && bitmap != library_.end() &&
        freesOnLettingGo(path, bitmap->second)) {
      // Past the budget a picture goes with its file: asked for again, it loads again.
      held -= std::size_t(bitmap->second->width()) * bitmap->second->height() * 4;
      library_.erase(bitmap);
      dropFile(path);
    } else if (config_.fileBudget != 0 && files > config_.fileBudget && bitmap == library_.end()) {
      // Only the files of pictures let go: beside a held picture its file costs little.
      dropFile(path);
    }
    if (!library_.count(path) && !files_.count(path)) lastUse_.erase(path);
  }
}

// The pointer must be passed by reference from library_: a copy would raise use_count to 2 and
// nothing would ever be let go.
bool ImageLibrary::freesOnLettingGo(const std::string& path, const BitmapDataPtr& bitmap) const {
  // Shown somewhere (held by another owner, or its pixels shared by a copy): letting go frees nothing.
  return !batchPaths_.count(path) && bitmap.use_count() == 1 && !bitmap->sharesPixels();
}

void ImageLibrary::letGoOfUnheld() {
  if (destroyed_) return;
  for (auto it = library_.begin(); it != library_.end();) {
    if (decodesAgain(it->first) && freesOnLettingGo(it->first, it->second)) {
      // The use number stays while a file remains, because keepWithinBudget reaches files through
      // lastUse_ as well.
      if (!files_.count(it->first)) lastUse_.erase(it->first);
      it = library_.erase(it);
    } else {
      ++it;
    }
  }
}

bool ImageLibrary::hasData(const std::string& path) const {
  return library_.count(path) != 0 || files_.count(path) != 0;
}

// The function that remakes the pixels holds the library weakly, so a cached texture does not keep
// its own library alive; once the library is gone or destroyed it yields null.
std::shared_ptr<BitmapTexture> ImageLibrary::getTexture(const std::string& path, double scale) {
  std::string key = TextureCache::key(path, scale);
  if (auto cached = textures_.find(key)) return cached;
  auto square = textureSquare(path, scale);
  if (!square) return nullptr;
  auto texture = config_.makeTexture(square);
  if (!texture) return nullptr;
  // GL keeps the only copy; a new context after a loss has the square made again.
  texture->keepOnlyUploaded([weak = weak_from_this(), path, scale]() -> BitmapDataPtr {
    auto self = weak.lock();
    return self && !self->destroyed_ ? self->textureSquare(path, scale) : nullptr;
  });
  textures_.store(key, texture);
  return texture;
}

BitmapDataPtr ImageLibrary::textureSquare(const std::string& path, double scale) {
  // A held picture is read in place; anything else (a packaged one) is a copy freed afterwards.
  auto held = library_.find(path);
  bool copy = held == library_.end();
  BitmapDataPtr source = copy ? getBitmapData(path) : held->second;
  if (!source) return nullptr;
  auto square = BitmapUtil::scaleBitmapDataTexture(*source, scale);
  if (copy) source->dispose();
  return square;
}

void ImageLibrary::clearTextureCache() {
  textures_.clear();
}

// Stores the caller's picture itself, not a copy. The path's state is settled before its callbacks
// run, so they find it held and no longer pending.
void ImageLibrary::put(const std::string& path, const BitmapDataPtr& bitmap) {
  if (destroyed_ || !bitmap || bitmap->disposed() || bitmap->width() <= 0) return;
  library_[path] = bitmap;
  files_.erase(path);  // an earlier file no longer shows this picture
  touch(path);
  pendingMap_.erase(path);
  failedRounds_.erase(path);
  executeSingleCallback(path);
  // While batch callbacks wait, the budget is left to executeCallback, which applies it after the
  // last one; otherwise a picture could be dropped before its batch has read it.
  if (callbackList_.empty()) keepWithinBudget();
}

void ImageLibrary::fill(const LoaderData& bitmaps) {
  for (const auto& [path, value] : bitmaps) put(path, value.object<BitmapData>());
}

void ImageLibrary::cancel(const std::string& path) {
  if (destroyed_ || !imageLoader_->cancel(path)) return;
  library_.erase(path);
  files_.erase(path);
  lastUse_.erase(path);
  pendingMap_.erase(path);
}

void ImageLibrary::cancelMore(const std::vector<std::string>& paths) {
  for (const auto& path : paths) cancel(path);
}

std::size_t ImageLibrary::fileBytes() const {
  std::size_t bytes = 0;
  for (const auto& [_, file] : files_) bytes += file->size();
  return bytes;
}

std::size_t ImageLibrary::heldBytes() const {
  std::size_t bytes = 0;
  // Four bytes a pixel, so 2048x1024 counts as 8,388,608. Converting the width first makes the
  // whole product std::size_t.
  for (const auto& [_, bitmap] : library_) bytes += std::size_t(bitmap->width()) * bitmap->height() * 4;
  return bytes;
}

// The flag is set first because the callback loops test it after each call, so a callback that
// destroys the library ends them. Listeners go before the pool is destroyed, so nothing it sends
// while closing reaches the library.
void ImageLibrary::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  subscriptions_.clear();
  if (reloadingTimer_) reloadingTimer_->stop();
  imageLoader_->destroy();
  clearTextureCache();
  library_.clear();
  files_.clear();
  lastUse_.clear();
  batchPaths_.clear();
  pendingMap_.clear();
  callbackList_.clear();
  singleCallbacks_.clear();
  reloadingList_.clear();
  removeAllListeners();
}

}  // namespace qv
