/*
 * Fills the named children of the "CardFront" skin clip from one card's fields and its received
 * row, then hands the clip back. The steps run in a fixed order: tints, name and cost, duration
 * and hero line, description, pictures, icon row. One icon set serves two of them, giving its tips
 * to the description and its row to the icon holder, so it is built early and destroyed last. A
 * child the skin lacks is skipped, and the step for it does nothing.
 */
#include "game/card/CardFace.h"

#include <algorithm>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "game/card/CardIconSet.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr double kTintStrength = 0.3;
// The box is 300 by 110 centred on (150, 362), so it spans x 0 to 300 and y 307 to 417.
constexpr double kTextureIconsWidth = 300, kTextureIconsHeight = 110;
constexpr double kTextureIconsCentreX = 150, kTextureIconsCentreY = 362;

// A missing key and a null both read as empty text, so callers need only test for empty.
std::string paramText(const Card& card, const char* key) {
  auto it = card.params().find(key);
  return it == card.params().end() || it->is_null() ? std::string() : toPlainText(*it);
}

// The narrowest restriction wins: a character name stands alone, race "Elf" with class "Mage"
// gives "Elf - Mage", and otherwise whichever of the two is set, or empty text.
std::string heroLine(const Card& card) {
  const std::string character = paramText(card, "heroCharacterName");
  const std::string race = paramText(card, "heroRaceName");
  const std::string heroClass = paramText(card, "heroClassName");
  if (!character.empty()) return character;
  if (!race.empty() && !heroClass.empty()) return race + " - " + heroClass;
  return !heroClass.empty() ? heroClass : race;
}

void setNumber(const DisplayObjectContainer& badge, int value) {
  if (auto number = badge.getChild<TextField>("num")) number->setText(std::to_string(value));
}

// A copy of a held picture as a smoothed bitmap in the holder; nothing when it is not held.
void placePicture(ImageLibrary* images, const std::string& path, DisplayObjectContainer& holder) {
  if (!images || path.empty()) return;
  if (auto copy = images->getBitmapData(path)) holder.addChild(Bitmap::create(copy, true));
}
}  // namespace

std::shared_ptr<MovieClip> CardFace::draw(const Card& card, const Json& options) {
  auto face = UiSkins::clip("CardFront");
  ClipUtil::stopAll(*face);
  auto inner = face->getChild<DisplayObjectContainer>("card");
  if (!inner) return face;
  const bool texture = CardFaceCache::isTextureFace(options);
  auto& managers = AppManager::managers();
  ImageLibrary* images = managers.get<ImageLibrary>().get();

  CardIconSet::Config iconConfig = CardIconSet::Config::fromOptions(options);
  // Set after fromOptions, so the card's own attributes win over anything the options brought.
  iconConfig.attributes = card.attributes;
  iconConfig.skipBaseAttributes = true;
  CardIconSet icons(iconConfig);

  // Buff is tested first, so a card with both flags gets the buff colour.
  const std::uint32_t tint = card.buff ? Card::kBuffColor : card.hero ? Card::kHeroColor : Card::kPlainColor;
  const ColorTransform tinted = ClipUtil::hexToColorTransform(tint, kTintStrength);
  auto cost = inner->getChild<DisplayObjectContainer>("energy_cost");
  if (cost)
    if (auto banner = cost->getChildByName("banner")) banner->setColorTransform(tinted);
  if (auto flag = inner->getChildByName("cardFlag")) flag->setColorTransform(tinted);

  auto name = inner->getChild<TextField>("cardName");
  if (card.cost_ep > 0) {
    if (cost) setNumber(*cost, card.cost_ep);
    if (name && !card.name.empty()) name->setText(card.name);
  } else {
    // A free card loses its badge, and the name moves to x 0 to use the freed room.
    if (cost) cost->setVisible(false);
    if (name) {
      name->setX(0);
      name->setWidth(300);
      ClipUtil::applyText(*name, card.name, {.center = true});
    }
  }

  auto hero = inner->getChild<TextField>("cardHero");
  auto duration = inner->getChild<DisplayObjectContainer>("duration");
  if (card.duration > 0) {
    if (duration) setNumber(*duration, card.duration);
  } else {
    if (duration) duration->setVisible(false);
    if (hero) hero->setX(0);
  }
  // Without "cardClass" in the row the skin's own text stays; with it, a missing name writes empty
  // text.
  if (card.params().contains("cardClass"))
    if (auto type = inner->getChild<TextField>("cardType")) type->setText(paramText(card, "cardClassName"));
  if (hero) hero->setText(heroLine(card));

  if (auto description = inner->getChild<TextField>("cardDescription")) {
    if (!card.description.empty() && !texture) {
      // With duration 2, description "Hit" and tips "A" and "B", the text is two tabs, then "Hit
      // A; B". The tabs go in only when the duration badge is shown.
      std::string tips;
      for (const auto& tip : icons.tips()) tips += (tips.empty() ? "" : "; ") + tip;
      description->setText((card.duration > 0 ? "\t\t" : "") + card.description + " " + tips);
    } else {
      description->setVisible(false);
    }
  }

  if (auto art = inner->getChild<DisplayObjectContainer>("artHolder")) placePicture(images, card.image, *art);
  auto frameHolder = inner->getChild<DisplayObjectContainer>("frameHolder");
  if (frameHolder && !card.frame.empty()) {
    auto data = managers.get<DataRepository>();
    const Json path = data ? data->getData("card_frames", card.frame) : Json();
    if (path.is_string()) placePicture(images, path.get<std::string>(), *frameHolder);
    // The mask is set after the picture is placed, and only if the holder has a child to mask.
    if (auto mask = face->getChildByName("cradMask"); mask && frameHolder->numChildren() > 0) {
      frameHolder->setMask(mask);
    }
  }

  if (auto holder = inner->getChild<DisplayObjectContainer>("iconsHolder")) {
    // The row is drawn for every face, but only a texture face is refitted. Its size is read
    // before scaling: a 100 by 50 row gives min(3, 2.2) = 2.2, becomes 220 by 110 and lands at
    // (40, 307).
    if (icons.renderBitmapTo(*holder) && texture) {
      const double width = holder->width(), height = holder->height();
      const double fit = std::min(kTextureIconsWidth / width, kTextureIconsHeight / height);
      holder->setScaleX(fit);
      holder->setScaleY(fit);
      holder->setX(kTextureIconsCentreX - width * fit / 2);
      holder->setY(kTextureIconsCentreY - height * fit / 2);
    }
  }
  icons.destroy();
  return face;
}

void CardFace::setGlow(MovieClip& face, double blurX, double blurY) {
  if (auto inner = face.getChildByName("card"))
    inner->setFilters(
        {GlowFilter::create({.color = 0, .alpha = 1, .blurX = blurX, .blurY = blurY, .strength = 2})});
}

}  // namespace qv
