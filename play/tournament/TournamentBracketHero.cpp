#include "play/tournament/TournamentBracketHero.h"

#include <algorithm>

#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
constexpr double kFaceSize = 48;
}

TournamentBracketHero::TournamentBracketHero(const Config& config)
    : x_(config.x),
      y_(config.y),
      hero_(config.hero),
      mc_(config.mc ? config.mc : UiSkins::clip(kSkin)),
      ownClip_(!config.mc),
      disabled_(config.disabled) {
  if (!mc_) return;
  ClipUtil::stopAll(*mc_);
  auto avatar = SkinParts::find<DisplayObjectContainer>(mc_, "avatar");
  auto holder = SkinParts::find<DisplayObjectContainer>(mc_, "avatar.holder");
  if (holder && hero_)
    if (auto face = hero_->heroAvatar->getCloseupBitmap()) {
      // The close-up comes scaled to its own size: fitted into the frame on top of that scale.
      const double side = std::max(face->width(), face->height());
      const double fit = side > 0 ? kFaceSize / side : 1;
      face->setScaleX(face->scaleX() * fit);
      face->setScaleY(face->scaleY() * fit);
      holder->addChild(face);
    }
  if (avatar) avatar->setAlpha(disabled_ ? kDimmedAlpha : 1);
  const Json& params = hero_ ? hero_->params() : Json::object();
  if (auto name = SkinParts::find<TextField>(mc_, "heroName"))
    ClipUtil::applyText(*name, params.is_object() ? params.value("userName", std::string()) : std::string());
  if (auto level = SkinParts::find<TextField>(mc_, "level.heroLevel"))
    ClipUtil::applyText(*level, hero_ ? std::to_string(hero_->level) : std::string());
  auto self = this;
  clicks_.push_back(SkinParts::onClick(mc_, "details", [self] { self->pressDetails(); }));
  clicks_.push_back(SkinParts::onClick(mc_, "profile", [self] { self->pressProfile(); }));
}

TournamentBracketHero::~TournamentBracketHero() {
  destroy();
}

void TournamentBracketHero::renderTo(DisplayObjectContainer& container) {
  if (!mc_ || !ownClip_) return;
  mc_->setX(x_);
  mc_->setY(y_);
  container.addChild(mc_);
}

double TournamentBracketHero::height() const {
  return mc_ ? mc_->height() : 0;
}

void TournamentBracketHero::pressDetails() {
  if (!hero_ || !mc_) return;
  auto avatar = SkinParts::findObject(mc_, "avatar");
  if (auto owner = BattleWindowOwner::find("hero info"))
    owner->openHeroInfo(avatar ? avatar : mc_, hero_, false, 0);
}

void TournamentBracketHero::pressProfile() {
  if (!hero_) return;
  // The profile page goes on using the record after the drawing has gone.
  hero_->undestructable = true;
  LobbyPages::open(PageNames::kHeroProfile, Params{{"hero", hero_}});
}

void TournamentBracketHero::destroy() {
  clicks_.clear();
}

}  // namespace qv
