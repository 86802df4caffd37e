/*
 * Builds a campaign's picture tile on a skin clip and leaves the picture to an avatar object that
 * draws into it. Setup takes the filters off the clip and keeps them as the glow, which the hover
 * callback puts back and removes. Each sizing pass resolves width and height against the parent
 * and hands them to the avatar. A skin without an "avatar" clip ends the setup early, so such a
 * tile has neither picture nor glow.
 */
#include "play/campaign/CampaignSelectPanel.h"

#include <algorithm>

#include "game/campaign/Campaign.h"
#include "platform/display/MovieClip.h"
#include "play/campaign/CampaignAvatar.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CampaignSelectPanel> CampaignSelectPanel::create(const Config& config) {
  return make<CampaignSelectPanel>(config);
}

void CampaignSelectPanel::configure(const Config& config) {
  auto skin = UiSkins::clip(kSkin);
  setGraphic(skin);
  Config own = config;
  // The tile sizes itself: the base keeps no rule of its own.
  tileWidth_ = config.width;
  tileHeight_ = config.height;
  maxHeight_ = config.maxheight;
  own.width = {};
  own.height = {};
  own.maxheight = 0;
  InteractivePanel::configure(own);
  // Params that are no object give a record made from an empty one, so the id read below has a
  // record behind it.
  campaign_ = config.campaign
                  ? config.campaign
                  : std::make_shared<Campaign>(config.params.is_object() ? config.params : Json::object());
  pictureClip_ = SkinParts::find<MovieClip>(skin, "avatar");
  if (!pictureClip_) return;
  pictureClip_->setName("campaign" + std::to_string(campaign_->id));
  // The glow is held aside until the pointer rests on the picture.
  glowFilters_ = pictureClip_->filters();
  pictureClip_->setFilters({});
  setInteractionClip(pictureClip_);
  avatar_ = CampaignAvatar::create({.visual = pictureClip_, .campaign = campaign_});
  // Held weakly, since the callback is registered on the tile itself and a strong pointer there
  // would keep the tile alive.
  std::weak_ptr<CampaignSelectPanel> weak = selfAs<CampaignSelectPanel>();
  hover(Callback([weak] {
    if (auto tile = weak.lock()) tile->glow(tile->hovering());
  }));
}

void CampaignSelectPanel::glow(bool on) {
  if (pictureClip_) pictureClip_->setFilters(on ? glowFilters_ : FilterList{});
}

bool CampaignSelectPanel::glowing() const {
  return pictureClip_ && pictureClip_->hasFilters();
}

double CampaignSelectPanel::width() const {
  auto owner = parent();
  return tileWidth_.given() ? tileWidth_.resolve(owner ? owner->innerWidth() : 0)
                            : (owner ? owner->innerWidth() : kWidth);
}

double CampaignSelectPanel::height() const {
  auto owner = parent();
  const double inner = owner ? owner->innerHeight() : kMaxHeight;
  const double height = tileHeight_.given() ? tileHeight_.resolve(inner) : inner;
  // Without a maximum the container is the limit: a height of 600 in an inner height of 500 gives
  // 500, and with a maximum of 340 it gives 340. A limit of 0 or less cuts nothing.
  const double most = maxHeight_ != 0 ? maxHeight_ : inner;
  return most > 0 ? std::min(height, most) : height;
}

void CampaignSelectPanel::doSize() {
  InteractivePanel::doSize();
  if (!avatar_) return;
  avatar_->setWidth(width());
  avatar_->setHeight(height());
  avatar_->doSize();
}

void CampaignSelectPanel::teardown() {
  if (avatar_) avatar_->destroy();
  avatar_.reset();
  pictureClip_.reset();
  glowFilters_.clear();
  campaign_.reset();
  InteractivePanel::teardown();
}

}  // namespace qv
