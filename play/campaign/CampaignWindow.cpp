#include "play/campaign/CampaignWindow.h"

#include "game/campaign/Campaign.h"
#include "play/campaign/CampaignText.h"
#include "ui/messages/MsgManager.h"

namespace qv {

std::shared_ptr<AlertWindow> CampaignWindow::open(const Config& config) {
  if (!config.campaign) return nullptr;
  const auto& campaign = *config.campaign;
  const std::string text = CampaignText::withHero(
      config.completed ? campaign.complete_description : campaign.description, config.hero);
  NamedCallbacks callbacks;
  if (config.ok) callbacks["ok"] = {Callback([ok = config.ok] { ok(); })};
  return MsgManager::alert(campaign.name + "\n\n" + text, callbacks, {.okOnly = true});
}

}  // namespace qv
