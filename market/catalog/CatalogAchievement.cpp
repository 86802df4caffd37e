/*
 * Turns one achievement row into a picture beside two texts. configure builds the Achievement and
 * passes its name, description and image to the base class; makePicture supplies the tile and
 * doSize derives the height from where the text ends.
 */
#include "market/catalog/CatalogAchievement.h"

#include <algorithm>
#include <cmath>

#include "game/reference/Achievement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"
#include "ui/panel/Panel.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CatalogAchievement> CatalogAchievement::create(const Config& config) {
  return make<CatalogAchievement>(config);
}

CatalogAchievement::~CatalogAchievement() = default;

void CatalogAchievement::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  CatalogPictureEntry::configure(config);
  // A row that is no object is replaced by an empty one.
  achievement_ =
      std::make_shared<Achievement>(config.achievement.is_object() ? config.achievement : Json::object());
  initTexts(achievement_->name, achievement_->description, kImageWidth, achievement_->image);
}

void CatalogAchievement::doSize() {
  CatalogPictureEntry::doSize();
  setHeight(std::max(kPictureHeight, std::floor(textBottom())));
}

// The tile: the picture scaled to the tile's height, centred in the picture's width.
std::shared_ptr<Component> CatalogAchievement::makePicture() {
  auto bitmap = achievement_->getAchievementImage();
  // Without a bitmap of some height there is no tile, so the scale below never divides by zero.
  if (!bitmap || bitmap->height() <= 0) return nullptr;
  bitmap->setScale(kPictureHeight / bitmap->height());
  // Scaled to 80 wide, the picture starts at (120 - 80) / 2 = 20; wider than 120, it starts at 0.
  bitmap->setX(std::max(0.0, (kImageWidth - bitmap->width()) / 2));
  auto sprite = Sprite::create();
  sprite->addChild(bitmap);
  Panel::Config config;
  config.width = kImageWidth;
  config.height = kPictureHeight;
  auto tile = Panel::create(config);
  tile->setGraphic(sprite);
  return tile;
}

void CatalogAchievement::teardown() {
  CatalogPictureEntry::teardown();
  achievement_.reset();
}

}  // namespace qv
