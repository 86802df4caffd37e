/*
 * Holds an avatar's layers and composes them into one cached picture on demand. Fields arrive
 * through setData and layers through update or the add and remove methods; these mark the picture
 * dirty, and getBitmapData redraws it at the next request. The bitmap, close-up and tile pictures
 * are drawn from that cache. The layer list gives the drawing order, while the map by id keeps
 * duplicates out.
 */
#include "game/records/Avatar.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/records/ServerNumber.h"
#include "game/records/AvatarPortrait.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace qv {

AvatarLayer AvatarLayer::fromJson(const Json& row) {
  AvatarLayer layer;
  // A row that is no object gives the default layer with id 0, so several such rows end up as one
  // layer in addImages.
  if (!row.is_object()) return layer;
  // A value that is no whole number of int size reads as 0.
  auto number = [&row](const char* key) {
    auto it = row.find(key);
    return it != row.end() ? wholeNumberOf(*it).value_or(0) : 0;
  };
  layer.id = number("id");
  layer.x = number("x");
  layer.y = number("y");
  layer.z = number("z");
  if (auto it = row.find("image"); it != row.end()) layer.image = toPlainText(*it);
  return layer;
}

Avatar::Avatar(const Json& data) {
  field("id", characterId);
  field("width", width);
  field("height", height);
  field("closeX", closeX);
  field("closeY", closeY);
  field("closeW", closeW);
  field("closeH", closeH);
  field("code", code);
  field("valign", valign);
  // The text "0" is tested separately, so it means unmirrored just as the number 0 does.
  hook("flip", [this](const Json& value) { setFlip(isTruthy(value) && toPlainText(value) != "0"); });
  // The layers come with update(); the base fill only keeps them in the parameters.
  hook("images", [](const Json&) {});
  // The fields and hooks above must be registered before this first fill.
  setData(data, true);
  if (data.is_object() && !data.empty()) update(data);
}

Avatar::~Avatar() = default;

void Avatar::setData(const Json& data, bool silent) {
  DataMapper::setData(data, silent);
  // The fill may have changed the size or the mirroring, which the cached picture depends on.
  markDirty();
}

void Avatar::update(const Json& data) {
  if (!data.is_object()) return;
  // The id may come as a number or a numeric text; an unreadable one keeps the id held.
  if (auto it = data.find("id"); it != data.end() && isTruthy(*it))
    if (auto id = wholeNumberOf(*it); id && *id != 0) characterId = *id;
  // Runs even when the data has no "images" array, so an update carrying only an id leaves the
  // avatar without layers.
  removeAllImages();
  if (auto it = data.find("images"); it != data.end() && it->is_array()) {
    std::vector<AvatarLayer> layers;
    for (const auto& row : *it) layers.push_back(AvatarLayer::fromJson(row));
    addImages(layers);
  }
}

void Avatar::addImages(const std::vector<AvatarLayer>& layers) {
  for (const auto& layer : layers) {
    // The first layer of an id wins: rows with ids 3, 3 and 5 add two layers, and the second 3 is
    // ignored. To replace a layer, remove it first.
    if (byId_.count(layer.id)) continue;
    byId_[layer.id] = layer;
    layers_.push_back(layer);
  }
  sortLayers();
  markDirty();
}

void Avatar::removeImages(const std::vector<AvatarLayer>& layers) {
  for (const auto& layer : layers) {
    // Only the id is compared, so the other fields of a given layer need not match; an id not held
    // is skipped.
    if (!byId_.erase(layer.id)) continue;
    std::erase_if(layers_, [&layer](const AvatarLayer& held) { return held.id == layer.id; });
  }
  sortLayers();
  markDirty();
}

void Avatar::removeAllImages() {
  layers_.clear();
  byId_.clear();
  markDirty();
}

void Avatar::setFlip(bool flip) {
  flip_ = flip;
  markDirty();
}

std::vector<std::string> Avatar::getImageUrls() const {
  std::vector<std::string> urls;
  for (const auto& layer : layers_) urls.push_back(layer.image);
  return urls;
}

std::shared_ptr<ImageLibrary> Avatar::library() const {
  return library_ ? library_ : AppManager::managers().get<ImageLibrary>();
}

void Avatar::sortLayers() {
  // A stable sort keeps layers of equal depth in the order they were added: depths 2, 1, 2 draw
  // the 1 first, then both 2s as they came.
  std::stable_sort(layers_.begin(), layers_.end(),
                   [](const AvatarLayer& a, const AvatarLayer& b) { return a.z < b.z; });
}

void Avatar::markDirty() {
  dirty_ = true;
}

std::shared_ptr<BitmapData> Avatar::getBitmapData() {
  if (layers_.empty()) return nullptr;
  if (picture_ && !dirty_) return picture_;
  // The old picture is disposed here, so callers must not keep the returned pointer across a
  // change; getBitmap hands out a clone for that reason.
  if (picture_) picture_->dispose();
  picture_.reset();
  // A received size of 0 or less becomes one pixel.
  auto canvas = BitmapData::create(std::max(width, 1), std::max(height, 1), true, 0xFFFFFFFF);
  if (!canvas) return nullptr;
  auto images = library();
  for (const auto& layer : layers_) {
    auto copy = images ? images->getBitmapData(layer.image) : nullptr;
    if (!copy) continue;
    canvas->draw(*copy, {.matrix = Matrix::translation(layer.x, layer.y)});
    copy->dispose();
  }
  if (flip_) {
    auto mirrored = BitmapData::create(canvas->width(), canvas->height(), true, 0xFFFFFFFF);
    // Maps x to width - x: in a picture 400 wide, a point at 100 lands at 300.
    mirrored->draw(*canvas, {.matrix = {-1, 0, 0, 1, double(canvas->width()), 0}});
    canvas->dispose();
    canvas = mirrored;
  }
  picture_ = canvas;
  dirty_ = false;
  return picture_;
}

std::shared_ptr<Bitmap> Avatar::getBitmap() {
  auto picture = getBitmapData();
  return picture ? Bitmap::create(picture->clone(), true) : nullptr;
}

std::shared_ptr<Bitmap> Avatar::getCloseupBitmap() {
  const int left = closeupLeft();
  auto picture = getBitmapData();
  if (!picture || closeW <= 0 || closeH <= 0) return nullptr;
  auto face = BitmapData::create(closeW, closeH, true, 0xFFFFFFFF);
  if (!face) return nullptr;
  // Moves the face rectangle to the origin. With width 400, closeX 50 and closeW 105, the left
  // edge is 50, or 245 when mirrored.
  face->draw(*picture, {.matrix = Matrix::translation(-left, -closeY)});
  auto shown = Bitmap::create(face, true, PixelSnapping::Auto);
  // The pixels stay at the cut-out's size and only the display is scaled: a closeW of 210 gives
  // 0.5.
  shown->setScaleX(double(CLOSE_UP_WIDTH) / closeW);
  shown->setScaleY(double(CLOSE_UP_HEIGHT) / closeH);
  return shown;
}

std::shared_ptr<BitmapData> Avatar::bitmap(int tileWidth, int tileHeight) {
  auto picture = getBitmapData();
  if (!picture) return AvatarPortrait::draw(code, tileWidth, tileHeight);
  // The smaller ratio keeps the proportions and fits both sides: 400 x 400 in a 160 x 200 tile
  // gives 0.4 and 0.5, so the result is 160 x 160.
  const double scale = std::min(double(tileWidth) / picture->width(), double(tileHeight) / picture->height());
  auto fitted = BitmapData::create(std::max(1, int(picture->width() * scale)),
                                   std::max(1, int(picture->height() * scale)), true, 0);
  if (!fitted) return nullptr;
  fitted->draw(*picture, {.matrix = Matrix::scaling(scale, scale), .smoothing = true});
  return fitted;
}

void Avatar::destroy() {
  if (destroyed()) return;
  removeAllImages();
  // The avatar owns the composed picture, so it disposes it here; bitmaps from getBitmap hold
  // their own copies and live on.
  if (picture_) picture_->dispose();
  picture_.reset();
  library_.reset();
  DataMapper::destroy();
}

}  // namespace qv
