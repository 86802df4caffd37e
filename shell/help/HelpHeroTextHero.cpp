#include "shell/help/HelpHeroTextHero.h"

#include "game/hero/HeroAvatarTile.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HelpHeroTextHero> HelpHeroTextHero::create(const Config& config) {
  return make<HelpHeroTextHero>(config);
}

void HelpHeroTextHero::configure(const Config& config) {
  Panel::configure(config);
  hero_ = std::make_shared<Hero>(config.hero.is_object() ? config.hero : Json::object());
  tile_ = std::dynamic_pointer_cast<MovieClip>(UiSkins::clip("HeroAvatarTile"));
  HeroAvatarTile::fill(hero_, tile_);
}

void HelpHeroTextHero::doSize() {
  if (tile_) tile_->setX(std::max(0.0, (width() - kWidth) / 2));
  setHeight(kHeight);
  Panel::doSize();
}

void HelpHeroTextHero::render() {
  if (tile_) graphic()->addChild(tile_);
  Panel::render();
}

void HelpHeroTextHero::teardown() {
  tile_.reset();
  hero_.reset();
  Panel::teardown();
}

}  // namespace qv
