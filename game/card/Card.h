#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/card/CardEffect.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class DisplayObjectContainer;
class Hero;
class MovieClip;
class Sprite;
struct CardTexture;

// One card: filled from a server card row (a deck, a collection, an offer, a reward) and asked
// whether the battle's current hero may play it. Records are shared: a deck, a table object and a
// close-up may hold one at once, so cards live in std::shared_ptr and nobody frees another's.
class Card : public std::enable_shared_from_this<Card> {
 public:
  // Size of a full card face, in face units.
  static constexpr int cardWidth = 330;
  static constexpr int cardHeight = 450;
  static constexpr double cardProportion = double(cardHeight) / cardWidth;
  static constexpr int cardSpace = 10;
  static constexpr int cardShadowWidth = 15;
  static constexpr double glowBlurXcoef = 30.0 / 330;
  static constexpr double glowBlurYcoef = 30.0 / 450;
  static constexpr std::uint32_t kBuffColor = 0x3366FF;
  static constexpr std::uint32_t kHeroColor = 0xFF3300;
  static constexpr std::uint32_t kPlainColor = 0x006600;

  // What playability is judged against: the battle's current hero and calmness.
  struct PlayState {
    std::shared_ptr<Hero> hero;
    int calmness = 0;
  };
  using PlayStateSource = std::function<PlayState()>;
  // The battle manager installs its own; until then the state is its hero and calmness 0.
  static void setPlayStateSource(PlayStateSource source);

  explicit Card(const Json& row = Json());
  virtual ~Card();
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  std::string uid;  // this copy of the card; the table and the battle address cards by it
  int id = 0;
  std::string code;  // key of its translations and of every face cache entry
  std::string name;
  std::string description;
  bool buff = false;
  bool hero = false;
  int duration = 0;
  int cost_ep = 0;
  int calmness = 0;  // the highest battle calmness at which it can be played; 0: any
  std::string image;
  std::string effect;                               // "Class;key=value;..."
  std::string frame;                                // a key of the "card_frames" reference set
  int character_id = 0, class_id = 0, race_id = 0;  // 0: any hero
  Json attributes = Json::object();                 // attribute code to value

  // The row as received, with the translated names of the card class and hero restrictions.
  const Json& params() const { return params_; }
  // The keys copied from the row, in order.
  static const std::vector<std::string>& props();

  bool canPlay() const;
  bool canPlayFor(const Hero& hero, int battleCalmness) const;
  // Faces. Options: "texture" (the face for the 3D table), "scale", "width" and "height" (bitmap
  // pixels, both or neither); every other key goes to the icon row. With the cache, each caller
  // gets its own sprite over the face's shared pixels; without it, a new live face clip it owns.
  std::shared_ptr<DisplayObjectContainer> getCardSprite(const Json& options = Json::object(),
                                                        bool useCache = true) const;
  // A new live face clip with the black glow; the caller owns it.
  std::shared_ptr<MovieClip> getCardSpriteWidthGlow(const Json& options = Json::object()) const;
  // The face bitmap, shared through the cache (texture faces are never cached).
  std::shared_ptr<BitmapData> getCardBitmapData(const Json& options = Json()) const;
  // A new container whose child 0 is a smoothed bitmap over the cached face bitmap.
  std::shared_ptr<Sprite> getCardBitmapSprite(const Json& options = Json()) const;
  // Such a sprite drawn at the size times the UI scale and shown at the size, sharp on dense screens.
  std::shared_ptr<Sprite> getCardFaceSprite(double width, double height) const;
  // Lets child 0 of such a sprite drop the shared bitmap, so freeing the sprite leaves it alone.
  static void deattachCardBitmapData(const std::shared_ptr<DisplayObjectContainer>& sprite);
  // The face texture for every 3D card of this code, shared through the cache.
  std::shared_ptr<CardTexture> getCardTexture() const;
  // A new effect of the class the effect string names, for the caller to own.
  std::shared_ptr<CardEffect> getCardEffect(CardEffect::Config options = {}) const;

  Json toJSON() const { return params_; }
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  void fill(const Json& row);
  std::shared_ptr<MovieClip> cachedFace(const Json& options) const;
  void translateNames();

  Json params_ = Json::object();
  bool destroyed_ = false;
};

}  // namespace qv
