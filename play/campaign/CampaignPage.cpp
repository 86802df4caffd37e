#include "play/campaign/CampaignPage.h"

#include "game/campaign/Campaign.h"
#include "game/records/Hero.h"
#include "play/campaign/CampaignText.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/RegionLayout.h"

namespace qv {

CampaignPage::CampaignPage(const Config& config) : PlayPageBase(config) {
  campaign_ = params().getObject<Campaign>("campaign");
  hero_ = params().getObject<Hero>("hero");
}

std::shared_ptr<Component> CampaignPage::buildContent() {
  TextPanel::Config text;
  if (campaign_)
    text.data = {{"name", hero_ ? hero_->name : std::string()},
                 {"description", CampaignText::withHero(campaign_->description, hero_)}};
  RegionLayout::Config layout;
  layout.marginInside = 10;
  layout.regions = {region("north", {}, 45, header(campaign_ ? campaign_->name : std::string())),
                    region("center", {}, {}, TextPanel::create(text))};
  return RegionLayout::create(layout);
}

}  // namespace qv
