#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Campaign;
class Hero;

// A campaign under way ("CampaignPage", with {campaign, hero}): its name and description, until
// the quest list, the map and the hero column join it.
class CampaignPage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kCampaignPage;

  explicit CampaignPage(const Config& config);
  const std::shared_ptr<Campaign>& campaign() const { return campaign_; }

 protected:
  std::shared_ptr<Component> buildContent() override;

 private:
  std::shared_ptr<Campaign> campaign_;
  std::shared_ptr<Hero> hero_;
};

}  // namespace qv
