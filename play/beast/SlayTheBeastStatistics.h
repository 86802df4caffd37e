#pragma once

#include "core/section/PageNames.h"
#include "play/ranking/RankingTabsPage.h"

namespace qv {

// The beast's fighters ranked ("SlayTheBeastStatistics"), opened from the beast page: by wins
// (first) and by gold earned, each for the last period and all times.
class SlayTheBeastStatistics : public RankingTabsPage {
 public:
  static constexpr const char* kName = PageNames::kSlayTheBeastStatistics;
  static constexpr const char* kRankingBy = "play.slayTheBeast:getRankingBy";

  explicit SlayTheBeastStatistics(const Config& config) : RankingTabsPage(config) {}

 protected:
  std::vector<RankingTab> rankingTabs() const override;
};

}  // namespace qv
