/*
 * Turns a server row into a card, judges whether a hero can play it, and supplies its pictures.
 * Filling copies the row's values, lets the attributes override some of them, then translates the
 * texts. Pictures build on each other: a drawn face becomes a bitmap, and the bitmap becomes a
 * texture or the content of a sprite. The caches are asked by card code, mostly with the drawing
 * options, and not by uid, so copies of one card can share pictures.
 */
#include "game/card/Card.h"

#include <cmath>

#include "core/app/AppManager.h"
#include "core/lang/TextSource.h"
#include "core/util/BitmapUtil.h"
#include "game/card/CardFace.h"
#include "game/card/CardFaceCache.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {
// A static inside the function is built on first use, so a source can be installed from any other
// static's setup.
Card::PlayStateSource& playStateSource() {
  static Card::PlayStateSource installed;
  return installed;
}

// A row value read as a whole number; 0 for anything unreadable or out of range.
int wholeNumber(const Json& value) {
  // Text is read up to its first character that is no part of a number, and fractions are cut:
  // "12abc" gives 12, 2.9 gives 2.
  double number = 0;
  if (value.is_number())
    number = value.get<double>();
  else if (value.is_boolean())
    number = value.get<bool>() ? 1 : 0;
  else if (value.is_string())
    number = std::atof(value.get_ref<const std::string&>().c_str());
  // Checked before the cast, because converting a double outside the range of int is undefined;
  // 2147483648 gives 0.
  if (!std::isfinite(number) || std::fabs(number) > 2147483647.0) return 0;
  return static_cast<int>(number);
}

// A numeric 0 counts as not set, so ids and costs of 0 are passed over like absent ones.
bool isSet(const Json& value) {
  return isTruthy(value) && !(value.is_number() && value.get<double>() == 0);
}

// The index picks the text within the entry: for cards 0 is the name and 1 the description. An
// empty translation yields the fallback, so a gap in the language does not blank the text.
std::string translated(const std::string& repository, const Json& code, int index,
                       const std::string& fallback) {
  auto source = TextSource::current();
  if (!source || !isSet(code)) return fallback;
  std::string text = source->text(repository, Json::array({code, index}));
  return text.empty() ? fallback : text;
}
}  // namespace

// An installed source takes the place of the game manager in canPlay; an empty one brings the
// manager back.
void Card::setPlayStateSource(PlayStateSource source) {
  playStateSource() = std::move(source);
}

const std::vector<std::string>& Card::props() {
  static const std::vector<std::string> keys{
      "uid",     "id",           "code",     "name",    "description", "attributes", "duration",
      "cost_ep", "character_id", "class_id", "race_id", "image",       "effect",     "frame"};
  return keys;
}

// A row that is not an object leaves the members at their defaults.
Card::Card(const Json& row) {
  if (row.is_object()) fill(row);
}

Card::~Card() = default;

void Card::fill(const Json& row) {
  params_ = row;
  for (const auto& key : props()) {
    auto it = row.find(key);
    // An absent or unset key leaves its member untouched, so filling a card again with a shorter
    // row keeps the earlier values. The buff and hero flags below differ: they are set anew, and
    // absent means false.
    if (it == row.end() || !isSet(*it)) continue;
    const Json& value = *it;
    if (key == "uid")
      uid = toPlainText(value);
    else if (key == "id")
      id = wholeNumber(value);
    else if (key == "code")
      code = toPlainText(value);
    else if (key == "name")
      name = toPlainText(value);
    else if (key == "description")
      description = toPlainText(value);
    else if (key == "attributes")
      attributes = value.is_object() ? value : Json::object();
    else if (key == "duration")
      duration = wholeNumber(value);
    else if (key == "cost_ep")
      cost_ep = wholeNumber(value);
    else if (key == "character_id")
      character_id = wholeNumber(value);
    else if (key == "class_id")
      class_id = wholeNumber(value);
    else if (key == "race_id")
      race_id = wholeNumber(value);
    else if (key == "image")
      image = toPlainText(value);
    else if (key == "effect")
      effect = toPlainText(value);
    else if (key == "frame")
      frame = toPlainText(value);
  }
  buff = row.contains("buff") && wholeNumber(row["buff"]) != 0;
  hero = row.contains("hero") && wholeNumber(row["hero"]) != 0;
  // Runs after the loop so that the attributes win over the row: a row cost of 3 with an attribute
  // cost of 5 gives 5, while an attribute of 0 leaves the 3.
  for (auto [key, target] :
       {std::pair{"duration", &duration}, {"cost_ep", &cost_ep}, {"calmness", &calmness}}) {
    auto it = attributes.find(key);
    if (it != attributes.end() && wholeNumber(*it) != 0) *target = wholeNumber(*it);
  }
  translateNames();
}

void Card::translateNames() {
  struct Restriction {
    const char *codeKey, *nameKey, *repository;
  };
  // These names are written back into params_ under their name keys; a restriction whose code key
  // is absent is skipped.
  for (const auto& r : {Restriction{"cardClass", "cardClassName", "card_classes"},
                        Restriction{"heroRace", "heroRaceName", "races"},
                        Restriction{"heroClass", "heroClassName", "classes"},
                        Restriction{"heroCharacter", "heroCharacterName", "characters"}}) {
    auto it = params_.find(r.codeKey);
    if (it == params_.end()) continue;
    const std::string fallback =
        params_.contains(r.nameKey) ? toPlainText(params_[r.nameKey]) : std::string();
    params_[r.nameKey] = translated(r.repository, *it, 0, fallback);
  }
  // The card's own texts need a code to look up. The restriction names above are translated even
  // when this returns.
  if (name.empty() || code.empty()) return;
  name = translated("cards", code, 0, name);
  if (!description.empty()) description = translated("cards", code, 1, description);
}

bool Card::canPlay() const {
  PlayState state;
  if (playStateSource()) {
    state = playStateSource()();
  } else if (auto manager = AppManager::managers().get<GameManager>()) {
    state.hero = manager->hero();
    state.calmness = manager->calmness();
  }
  // Without a hero no card is playable.
  return state.hero && canPlayFor(*state.hero, state.calmness);
}

// A 0 in character, class, race or calmness means no such restriction. Calmness is an upper bound
// that includes its value: with 5 the card can be played at 5 but not at 6. Energy equal to the
// cost is enough.
bool Card::canPlayFor(const Hero& player, int battleCalmness) const {
  return (character_id == 0 || character_id == player.character_id) &&
         (class_id == 0 || class_id == player.class_id) && (race_id == 0 || race_id == player.race_id) &&
         player.currentEp >= cost_ep && (calmness == 0 || battleCalmness <= calmness);
}

std::shared_ptr<MovieClip> Card::cachedFace(const Json& options) const {
  if (auto clip = CardFaceCache::getCachedCard(code, options)) return clip;
  auto clip = CardFace::draw(*this, options);
  CardFaceCache::cacheCard(code, options, clip);
  return clip;
}

std::shared_ptr<DisplayObjectContainer> Card::getCardSprite(const Json& options, bool useCache) const {
  // Without the cache the caller gets the drawn face itself; with it, a sprite whose one child is
  // a bitmap of the face.
  if (!useCache) return CardFace::draw(*this, options);
  auto picture = CardFaceCache::getCachedCardPicture(code, options);
  if (!picture) {
    auto clip = cachedFace(options);
    // Sizes are rounded up so that no edge is cut off, 99.2 becoming 100, and kept to at least one
    // pixel.
    picture = BitmapData::create(std::max(1, int(std::ceil(clip->width()))),
                                 std::max(1, int(std::ceil(clip->height()))), true, 0);
    // When no bitmap can be made the sprite is empty and nothing is cached, so the next call tries
    // again.
    if (!picture) return Sprite::create();
    picture->draw(*clip, {.smoothing = true});
    CardFaceCache::cacheCardPicture(code, options, picture);
  }
  auto sprite = Sprite::create();
  sprite->addChild(Bitmap::create(picture, true));
  return sprite;
}

std::shared_ptr<MovieClip> Card::getCardSpriteWidthGlow(const Json& options) const {
  // Draws directly rather than through cachedFace, so the glow is not put on a face meant for
  // reuse.
  auto face = CardFace::draw(*this, options);
  CardFace::setGlow(*face, 30, 30);
  return face;
}

std::shared_ptr<BitmapData> Card::getCardBitmapData(const Json& options) const {
  if (auto cached = CardFaceCache::getCachedBitmapData(code, options)) return cached;
  auto clip = cachedFace(options);
  // The floor of 1 keeps the divisions for the scaling matrix below from dividing by zero.
  const double measuredWidth = std::max(1.0, clip->width()), measuredHeight = std::max(1.0, clip->height());
  // Options that are no object, and missing or non-numeric entries, read as 0, which below means
  // not given.
  auto numberIn = [&options](const char* key) {
    auto it = options.is_object() ? options.find(key) : options.end();
    return options.is_object() && it != options.end() && it->is_number() ? it->get<double>() : 0.0;
  };
  const double wanted = numberIn("width"), wantedHeight = numberIn("height"), scale = numberIn("scale");
  double width = measuredWidth, height = measuredHeight;
  // A width or height takes precedence over scale and is capped at the card's full size; if one is
  // missing, the measured one stands in. Scale is not capped: 0.5 on a face of 180 by 250 gives 90
  // by 125.
  if (wanted > 0 || wantedHeight > 0) {
    width = std::floor(std::min(wanted > 0 ? wanted : measuredWidth, double(cardWidth)));
    height = std::floor(std::min(wantedHeight > 0 ? wantedHeight : measuredHeight, double(cardHeight)));
  } else if (scale > 0) {
    width *= scale;
    height *= scale;
  }
  const int pixelsWide = std::max(1, int(width)), pixelsHigh = std::max(1, int(height));
  // The blur is a share of the final pixel size, so it is set once that is known, and before
  // drawing so that the picture includes it.
  CardFace::setGlow(*clip, pixelsWide * glowBlurXcoef, pixelsHigh * glowBlurYcoef);
  auto bitmap = BitmapData::create(pixelsWide, pixelsHigh, true, 0);
  if (!bitmap) return nullptr;
  bitmap->draw(
      *clip, {.matrix = Matrix::scaling(width / measuredWidth, height / measuredHeight), .smoothing = true});
  CardFaceCache::cacheBitmapData(code, options, bitmap);
  return bitmap;
}

std::shared_ptr<Sprite> Card::getCardBitmapSprite(const Json& options) const {
  auto sprite = Sprite::create();
  sprite->addChild(Bitmap::create(getCardBitmapData(options), true, PixelSnapping::Auto));
  return sprite;
}

// Asks for as many pixels as the screen shows, then scales the sprite back to layout size. With a
// coefficient of 2 and a width of 60, a bitmap 120 wide is shown at 60 / 120 = 0.5.
std::shared_ptr<Sprite> Card::getCardFaceSprite(double width, double height) const {
  const double scale = UiContext::current().scaleCoef();
  auto sprite = getCardBitmapSprite({{"width", width * scale}, {"height", height * scale}});
  // The sprite has no size when no bitmap could be made; the check avoids dividing by zero.
  if (sprite->width() > 0 && sprite->height() > 0) {
    sprite->setScaleX(width / sprite->width());
    sprite->setScaleY(height / sprite->height());
  }
  return sprite;
}

// Takes the picture off the first child without disposing it, since other sprites may show the
// same bitmap data.
void Card::deattachCardBitmapData(const std::shared_ptr<DisplayObjectContainer>& sprite) {
  if (!sprite || sprite->numChildren() == 0) return;
  if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(0))) bitmap->setBitmapData(nullptr);
}

// Textures are cached by code alone. Null is returned, and no texture cached, when the face or its
// scaled picture cannot be made.
std::shared_ptr<CardTexture> Card::getCardTexture() const {
  if (auto cached = CardFaceCache::getCachedTexture(code)) return cached;
  const Json options{{"texture", true}};
  auto face = getCardBitmapData(options);
  if (!face) return nullptr;
  auto made = std::make_shared<CardTexture>();
  made->picture = BitmapUtil::scaleBitmapDataTexture(*face, AppManager::settings().textureDownscale);
  face->dispose();
  if (!made->picture) return nullptr;
  made->texture = CardFaceCache::makeTexture(made->picture);
  CardFaceCache::cacheTexture(code, made);
  return made;
}

std::shared_ptr<CardEffect> Card::getCardEffect(CardEffect::Config options) const {
  return CardEffect::make(effect, std::move(options));
}

// Drops the JSON data but keeps plain members such as uid and code, so a destroyed card still on
// the board can be found and removed by uid.
void Card::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  attributes = Json::object();
  params_ = Json::object();
}

}  // namespace qv
