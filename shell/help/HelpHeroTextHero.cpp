/*
 * Shows one hero as an avatar tile of fixed size. configure creates the hero record and the tile,
 * then fills the tile at once or after the image library has loaded the avatar's pictures. Layout
 * does not wait for that, since the height is constant.
 */
#include "shell/help/HelpHeroTextHero.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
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
  // The cast gives null if the skin is not a movie clip, so sizing and rendering check the tile
  // first.
  tile_ = std::dynamic_pointer_cast<MovieClip>(UiSkins::clip("HeroAvatarTile"));
  // The avatar's layers are pictures of the library: the tile is filled once they are there.
  auto library = AppManager::managers().get<ImageLibrary>();
  const auto urls = hero_->heroAvatar ? hero_->heroAvatar->getImageUrls() : std::vector<std::string>{};
  // With no library or no pictures to wait for, the tile is filled straight away.
  if (!library || urls.empty()) {
    HeroAvatarTile::fill(hero_, tile_);
    return;
  }
  // The load may finish after teardown has dropped the hero and the tile, so the callback holds a
  // weak reference and checks destroyed first.
  std::weak_ptr<HelpHeroTextHero> weak = selfAs<HelpHeroTextHero>();
  library->loadMore(urls, [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) HeroAvatarTile::fill(self->hero_, self->tile_);
  });
}

void HelpHeroTextHero::doSize() {
  // In a column 210 wide the tile sits at x 19; a panel narrower than the tile keeps it at 0.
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
