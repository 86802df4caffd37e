#include "play/single/DailyQuestPanel.h"

#include "game/campaign/Campaign.h"
#include "play/campaign/CampaignSelectPanel.h"
#include "play/campaign/CampaignText.h"
#include "ui/content/TextPanel.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

std::shared_ptr<InteractivePanel> DailyQuestPanel::create(const std::shared_ptr<Campaign>& campaign,
                                                          Callback click) {
  return CampaignSelectPanel::create(campaign, std::move(click),
                                     {.width = kWidth, .pictureHeight = kPictureHeight});
}

std::shared_ptr<TextPanel> DailyQuestDescriptionPanel::create(const Campaign& campaign,
                                                              const std::shared_ptr<Hero>& hero) {
  TextPanel::Config config;
  config.data = {{"name", campaign.name},
                 {"description", CampaignText::withHero(campaign.description, hero)}};
  return TextPanel::create(config);
}

}  // namespace qv
