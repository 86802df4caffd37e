#include "game/card/CardFaceCache.h"

#include <charconv>
#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/gfx3d/BitmapTexture.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
struct Caches {
  std::map<std::string, std::shared_ptr<MovieClip>> cards;
  std::map<std::string, std::shared_ptr<BitmapData>> cardPictures;
  std::map<std::string, std::shared_ptr<BitmapData>> bitmaps;
  std::map<std::string, std::shared_ptr<CardTexture>> textures;
  CardFaceCache::TextureMaker makeTexture;
};

Caches& caches() {
  static Caches held;
  return held;
}

double numberIn(const Json& options, const char* key) {
  if (!options.is_object()) return 0;
  auto it = options.find(key);
  return it != options.end() && it->is_number() ? it->get<double>() : 0;
}

}  // namespace

void CardTexture::dispose() {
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
  return it != options.end() && isTruthy(*it) && !(it->is_number() && it->get<double>() == 0);
}

std::string CardFaceCache::cardKey(const std::string& code, const Json& options) {
  return code + (isTextureFace(options) ? "-true" : "-false");
}

std::string CardFaceCache::getBitmapDataKey(const std::string& code, const Json& options) {
  std::string key = code;
  for (auto [name, prefix] : {std::pair{"scale", "-s:"}, {"width", "-w:"}, {"height", "-h:"}}) {
    const double value = numberIn(options, name);
    if (value != 0 && std::isfinite(value)) key += prefix + number(value);
  }
  return key;
}

void CardFaceCache::cacheCard(const std::string& code, const Json& options, std::shared_ptr<MovieClip> clip) {
  caches().cards[cardKey(code, options)] = std::move(clip);
}

std::shared_ptr<MovieClip> CardFaceCache::getCachedCard(const std::string& code, const Json& options) {
  auto it = caches().cards.find(cardKey(code, options));
  return it == caches().cards.end() ? nullptr : it->second;
}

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
  for (auto& [_, clip] : caches().cards)
    if (clip) ClipUtil::disposeDisplayObject(*clip);
  // The pictures behind handed-out sprites are only let go: a sprite still shown keeps its own.
  caches().cards.clear();
  caches().cardPictures.clear();
}

void CardFaceCache::cacheBitmapData(const std::string& code, const Json& options,
                                    std::shared_ptr<BitmapData> bitmap) {
  if (isTextureFace(options)) return;
  caches().bitmaps[getBitmapDataKey(code, options)] = std::move(bitmap);
}

std::shared_ptr<BitmapData> CardFaceCache::getCachedBitmapData(const std::string& code, const Json& options) {
  if (isTextureFace(options)) return nullptr;
  auto it = caches().bitmaps.find(getBitmapDataKey(code, options));
  return it == caches().bitmaps.end() ? nullptr : it->second;
}

void CardFaceCache::clearBitmapDataCache() {
  for (auto& [_, bitmap] : caches().bitmaps)
    if (bitmap) bitmap->dispose();
  caches().bitmaps.clear();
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

void CardFaceCache::setTextureMaker(TextureMaker maker) {
  caches().makeTexture = std::move(maker);
}

std::shared_ptr<BitmapTexture> CardFaceCache::makeTexture(const std::shared_ptr<BitmapData>& square) {
  return caches().makeTexture ? caches().makeTexture(square) : BitmapTexture::fromPicture(square, false);
}

std::size_t CardFaceCache::cardCount() {
  return caches().cards.size();
}
std::size_t CardFaceCache::bitmapCount() {
  return caches().bitmaps.size();
}
std::size_t CardFaceCache::textureCount() {
  return caches().textures.size();
}

}  // namespace qv
