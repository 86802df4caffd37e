#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Button;
class Campaign;
class Hero;
class HeroChooser;
class LoadingPanel;
class Rpc;

// The games against the server ("SinglePlayPage"): the tutorial, training against the AI, the
// campaign choice, and the chosen hero's daily campaign in two tiles beside the hero selector.
class SinglePlayPage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kSinglePlayPage;

  explicit SinglePlayPage(const Config& config) : PlayPageBase(config) {}

  const std::shared_ptr<HeroChooser>& heroChooser() const { return heroChooser_; }
  const std::shared_ptr<Campaign>& dailyCampaign() const { return dailyCampaign_; }
  const std::shared_ptr<LoadingPanel>& tileHolder() const { return tileHolder_; }
  const std::shared_ptr<LoadingPanel>& descriptionHolder() const { return descriptionHolder_; }
  const std::shared_ptr<Button>& trainingButton() const { return training_; }
  const std::shared_ptr<Button>& campaignButton() const { return campaign_; }
  const std::shared_ptr<Button>& multiplayerButton() const { return multiplayer_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;
  void opened() override;

 private:
  void loadDailyCampaign(const std::shared_ptr<Hero>& hero);
  void dailyCampaignReceived(int heroId, const Json& data);
  void showDailyCampaign();
  void openDailyCampaign();
  void startTraining();
  void openCampaignChoice();
  void openMultiplayer();

  std::shared_ptr<HeroChooser> heroChooser_;
  std::shared_ptr<Campaign> dailyCampaign_;
  std::shared_ptr<LoadingPanel> tileHolder_;
  std::shared_ptr<LoadingPanel> descriptionHolder_;
  std::shared_ptr<Button> training_;
  std::shared_ptr<Button> campaign_;
  std::shared_ptr<Button> multiplayer_;
  std::shared_ptr<Rpc> dailyRequest_;
  int dailyHeroId_ = 0;
};

}  // namespace qv
