#include "play/campaign/CampaignWindow.h"

#include "game/campaign/Campaign.h"
#include "game/records/Hero.h"
#include "ui/messages/MsgManager.h"

namespace qv {

namespace {
// The campaign texts name the hero where they hold "%s".
std::string withHero(std::string text, const std::shared_ptr<Hero>& hero) {
  if (auto at = text.find("%s"); at != std::string::npos)
    text.replace(at, 2, hero ? hero->name : std::string());
  return text;
}
}  // namespace

std::shared_ptr<AlertWindow> CampaignWindow::open(const Config& config) {
  if (!config.campaign) return nullptr;
  const auto& campaign = *config.campaign;
  const std::string text =
      withHero(config.completed ? campaign.complete_description : campaign.description, config.hero);
  NamedCallbacks callbacks;
  if (config.ok) callbacks["ok"] = {Callback([ok = config.ok] { ok(); })};
  return MsgManager::alert(campaign.name + "\n\n" + text, callbacks, {.okOnly = true});
}

}  // namespace qv
