/*
 * Holds the shared face caches in one static record and keeps the face bitmaps within a byte
 * budget. Clips and pictures are keyed by code and texture flag, bitmaps by code and size, and
 * textures by code alone. Storing or finding a bitmap stamps it with a rising counter, and storing
 * one then drops the entries with the lowest stamps until the total fits. Dropping an entry only
 * releases a reference, while the clear calls for bitmaps and textures dispose what they hold.
 * Nothing here locks, so calls must not overlap between threads.
 */
#include "game/card/CardFaceCache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
struct Caches {
  std::map<std::string, std::shared_ptr<MovieClip>> cards;
  std::map<std::string, std::shared_ptr<BitmapData>> cardPictures;
  struct KeptBitmap {
    std::shared_ptr<BitmapData> bitmap;
    std::uint64_t lastAsked = 0;
  };
  std::map<std::string, KeptBitmap> bitmaps;
  // Must equal the sum of bytesOf over the entries. The size is measured again when an entry
  // leaves, so a bitmap must keep its dimensions while held.
  std::size_t bitmapBytes = 0;
  std::size_t bitmapBudget = CardFaceCache::kBitmapBudgetBytes;
  // Counts stores and successful lookups, not time, so no two entries share a stamp.
  std::uint64_t asks = 0;
  std::map<std::string, std::shared_ptr<CardTexture>> textures;
  CardFaceCache::TextureMaker makeTexture;
};

Caches& caches() {
  static Caches held;
  return held;
}

// Options that are no object, a missing key and a value that is not a number all read as 0, which
// the key builder takes as not set.
double numberIn(const Json& options, const char* key) {
  if (!options.is_object()) return 0;
  auto it = options.find(key);
  return it != options.end() && it->is_number() ? it->get<double>() : 0;
}

// Four bytes a pixel: a 330 by 450 face takes 594,000 bytes, so 21 of them fit the default 12 MiB.
// The cast comes first so the product is worked out in size_t.
std::size_t bytesOf(const std::shared_ptr<BitmapData>& bitmap) {
  return bitmap ? static_cast<std::size_t>(std::max(0, bitmap->width())) * std::max(0, bitmap->height()) * 4
                : 0;
}

void disposeClips() {
  for (auto& [_, clip] : caches().cards)
    if (clip) ClipUtil::disposeDisplayObject(*clip);
  caches().cards.clear();
}

// The bytes come off before the erase, which invalidates the iterator.
void forgetBitmap(std::map<std::string, Caches::KeptBitmap>::iterator it) {
  caches().bitmapBytes -= bytesOf(it->second.bitmap);
  caches().bitmaps.erase(it);
}

// Lets go of the least recently asked for until the rest fit, the newest always kept.
void keepWithinBudget(const std::string& newest) {
  auto& held = caches();
  // With budget 100, A (40, stamp 1), B (40, stamp 5) and new C (50, stamp 6) total 130; A goes
  // and 90 fits. The size test guarantees an entry besides the newest, so oldest is always found,
  // and a single bitmap over the budget stays.
  while (held.bitmapBytes > held.bitmapBudget && held.bitmaps.size() > 1) {
    auto oldest = held.bitmaps.end();
    for (auto it = held.bitmaps.begin(); it != held.bitmaps.end(); ++it)
      if (it->first != newest &&
          (oldest == held.bitmaps.end() || it->second.lastAsked < oldest->second.lastAsked))
        oldest = it;
    forgetBitmap(oldest);
  }
}

}  // namespace

void CardTexture::dispose() {
  // The texture goes first because it stands over the picture's pixels.
  if (texture) texture->dispose();
  if (picture) picture->dispose();
}

std::string CardFaceCache::number(double value) {
  if (!std::isfinite(value)) return "0";
  char text[40];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12).ptr;
  std::string written(text, end);
  if (written == "-0") written = "0";
  return written;
}

bool CardFaceCache::isTextureFace(const Json& options) {
  if (!options.is_object()) return false;
  auto it = options.find("texture");
  // The number 0 counts as off whatever isTruthy makes of it.
  return it != options.end() && isTruthy(*it) && !(it->is_number() && it->get<double>() == 0);
}

std::string CardFaceCache::cardKey(const std::string& code, const Json& options) {
  return code + (isTextureFace(options) ? "-true" : "-false");
}

// Code "fire" with scale 0.5 and width 100 gives "fire-s:0.5-w:100", in this order however the
// options were written. The texture flag is not part of the key, so storing and lookup turn
// texture faces away first.
std::string CardFaceCache::getBitmapDataKey(const std::string& code, const Json& options) {
  std::string key = code;
  for (auto [name, prefix] : {std::pair{"scale", "-s:"}, {"width", "-w:"}, {"height", "-h:"}}) {
    const double value = numberIn(options, name);
    if (value != 0 && std::isfinite(value)) key += prefix + number(value);
  }
  return key;
}

// The clip passed in must not be the one already held, since that one is disposed before the
// store. For the same reason a clip from getCachedCard must not be used after the next call here.
void CardFaceCache::cacheCard(const std::string& code, const Json& options, std::shared_ptr<MovieClip> clip) {
  // A clip holds its card's art at full size, several times the faces drawn from it, and a screen
  // rarely asks one card at two sizes apart: only the clip drawn last is kept.
  disposeClips();
  caches().cards[cardKey(code, options)] = std::move(clip);
}

std::shared_ptr<MovieClip> CardFaceCache::getCachedCard(const std::string& code, const Json& options) {
  auto it = caches().cards.find(cardKey(code, options));
  return it == caches().cards.end() ? nullptr : it->second;
}

// These pictures lie outside the bitmap budget and pile up by card until clearCardCache.
void CardFaceCache::cacheCardPicture(const std::string& code, const Json& options,
                                     std::shared_ptr<BitmapData> picture) {
  caches().cardPictures[cardKey(code, options)] = std::move(picture);
}

std::shared_ptr<BitmapData> CardFaceCache::getCachedCardPicture(const std::string& code,
                                                                const Json& options) {
  auto it = caches().cardPictures.find(cardKey(code, options));
  return it == caches().cardPictures.end() ? nullptr : it->second;
}

void CardFaceCache::clearCardCache() {
  disposeClips();
  // The pictures behind handed-out sprites are only let go: a sprite still shown keeps its own.
  caches().cardPictures.clear();
}

void CardFaceCache::cacheBitmapData(const std::string& code, const Json& options,
                                    std::shared_ptr<BitmapData> bitmap) {
  if (isTextureFace(options)) return;
  const std::string key = getBitmapDataKey(code, options);
  // An entry under the same key is taken out first, or its bytes would be counted twice. The new
  // size is then measured before the move empties the pointer.
  if (auto it = caches().bitmaps.find(key); it != caches().bitmaps.end()) forgetBitmap(it);
  caches().bitmapBytes += bytesOf(bitmap);
  caches().bitmaps[key] = {std::move(bitmap), ++caches().asks};
  keepWithinBudget(key);
}

std::shared_ptr<BitmapData> CardFaceCache::getCachedBitmapData(const std::string& code, const Json& options) {
  if (isTextureFace(options)) return nullptr;
  auto it = caches().bitmaps.find(getBitmapDataKey(code, options));
  if (it == caches().bitmaps.end()) return nullptr;
  // A lookup renews the stamp, so bitmaps in use outlast idle ones.
  it->second.lastAsked = ++caches().asks;
  return it->second.bitmap;
}

void CardFaceCache::forgetBitmapData(const std::string& code, const Json& options) {
  if (auto it = caches().bitmaps.find(getBitmapDataKey(code, options)); it != caches().bitmaps.end())
    forgetBitmap(it);
}

// Unlike a budget drop, this disposes bitmaps that sprites may still share, so those sprites must
// be gone or detached first.
void CardFaceCache::clearBitmapDataCache() {
  for (auto& [_, kept] : caches().bitmaps)
    if (kept.bitmap) kept.bitmap->dispose();
  caches().bitmaps.clear();
  caches().bitmapBytes = 0;
}

void CardFaceCache::cacheTexture(const std::string& code, std::shared_ptr<CardTexture> texture) {
  caches().textures[code] = std::move(texture);
}

std::shared_ptr<CardTexture> CardFaceCache::getCachedTexture(const std::string& code) {
  auto it = caches().textures.find(code);
  return it == caches().textures.end() ? nullptr : it->second;
}

void CardFaceCache::clearTextureCache() {
  for (auto& [_, texture] : caches().textures)
    if (texture) texture->dispose();
  caches().textures.clear();
}

// An empty maker brings back the default.
void CardFaceCache::setTextureMaker(TextureMaker maker) {
  caches().makeTexture = std::move(maker);
}

std::shared_ptr<BitmapTexture> CardFaceCache::makeTexture(const std::shared_ptr<BitmapData>& square) {
  return caches().makeTexture ? caches().makeTexture(square) : BitmapTexture::fromPicture(square, false);
}

// At most 1, since cacheCard empties the map before storing.
std::size_t CardFaceCache::cardCount() {
  return caches().cards.size();
}
std::size_t CardFaceCache::bitmapCount() {
  return caches().bitmaps.size();
}
std::size_t CardFaceCache::bitmapBytes() {
  return caches().bitmapBytes;
}
// Trims nothing by itself; the new limit applies at the next cacheBitmapData.
void CardFaceCache::setBitmapBudget(std::size_t bytes) {
  caches().bitmapBudget = bytes;
}
std::size_t CardFaceCache::textureCount() {
  return caches().textures.size();
}

}  // namespace qv
