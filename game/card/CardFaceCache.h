#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class MovieClip;
class BitmapTexture;

// The 3D texture of a card face: the square power-of-two picture and the scene texture over its
// pixels (one copy in process memory; GL's own copy is made when the table first draws it).
struct CardTexture {
  std::shared_ptr<BitmapData> picture;
  std::shared_ptr<BitmapTexture> texture;
  void dispose();
};

// The class-wide caches of card faces, shared by every card: the last drawn face clip (the source
// every face bitmap is drawn from, never handed out), the faces' own-size pictures behind the
// sprites handed out in their place, face bitmaps by size, and face textures by code. Whoever
// receives a cached picture or texture shares it and never frees it.
class CardFaceCache {
 public:
  using TextureMaker =
      std::function<std::shared_ptr<BitmapTexture>(const std::shared_ptr<BitmapData>& square)>;

  // A number as a key writes it: the shortest decimal that reads back to it at 12 significant
  // digits, so 0.5 and 0.50 are one key and 0.1 + 0.2 is 0.3.
  static std::string number(double value);
  // "code-true" or "code-false" by the options' texture flag.
  static std::string cardKey(const std::string& code, const Json& options);
  // code, then "-s:" scale, "-w:" width and "-h:" height for those set and not zero.
  static std::string getBitmapDataKey(const std::string& code, const Json& options);
  static bool isTextureFace(const Json& options);

  static void cacheCard(const std::string& code, const Json& options, std::shared_ptr<MovieClip> clip);
  static std::shared_ptr<MovieClip> getCachedCard(const std::string& code, const Json& options);
  // The clip's picture at its own size behind the sprites handed out for it.
  static void cacheCardPicture(const std::string& code, const Json& options,
                               std::shared_ptr<BitmapData> picture);
  static std::shared_ptr<BitmapData> getCachedCardPicture(const std::string& code, const Json& options);
  static void clearCardCache();

  // Face bitmaps are kept within a budget of bytes: past it the least recently asked for is let go
  // (never disposed: a sprite on show keeps its own), so a battle's close-ups add no more than it.
  static constexpr std::size_t kBitmapBudgetBytes = 12u << 20;
  static void cacheBitmapData(const std::string& code, const Json& options,
                              std::shared_ptr<BitmapData> bitmap);
  static std::shared_ptr<BitmapData> getCachedBitmapData(const std::string& code, const Json& options);
  // Lets go of one face bitmap, never disposing it (its holder keeps its own).
  static void forgetBitmapData(const std::string& code, const Json& options);
  static void clearBitmapDataCache();

  static void cacheTexture(const std::string& code, std::shared_ptr<CardTexture> texture);
  static std::shared_ptr<CardTexture> getCachedTexture(const std::string& code);
  static void clearTextureCache();

  // How a square face picture becomes a scene texture; one over its pixels without mipmaps unless set.
  static void setTextureMaker(TextureMaker maker);
  static std::shared_ptr<BitmapTexture> makeTexture(const std::shared_ptr<BitmapData>& square);

  static std::size_t cardCount();
  static std::size_t bitmapCount();
  static std::size_t bitmapBytes();
  // kBitmapBudgetBytes unless set (tests).
  static void setBitmapBudget(std::size_t bytes);
  static std::size_t textureCount();
};

}  // namespace qv
