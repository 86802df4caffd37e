#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/ranking/RankingTabsPage.h"

namespace qv {

class HeroListStoreFilter;
class PagingPanel;

// The players' rankings ("RankingPage"), from the top bar: by score (first), wins, experience and
// gold earned, each for the last period and all times, and the heroes ranked by their avatars,
// three tiles a page; a tile opens that hero's profile.
class RankingPage : public RankingTabsPage {
 public:
  static constexpr const char* kName = PageNames::kRankingPage;
  static constexpr const char* kRankingBy = "ranking.getRankingBy";
  static constexpr const char* kByAvatars = "ranking.getRankingByAvatars";
  static constexpr const char* kAvatarsTab = "Avatars";
  static constexpr int kTilesPerPage = 3;
  static constexpr double kTileSpacing = 10;

  explicit RankingPage(const Config& config) : RankingTabsPage(config) {}

  void destroy() override;

  const std::shared_ptr<PagingPanel>& avatars() const { return avatars_; }
  const std::shared_ptr<HeroListStoreFilter>& avatarsFilter() const { return filter_; }

 protected:
  std::vector<RankingTab> rankingTabs() const override;
  void addOtherTabs() override;

 private:
  std::shared_ptr<Component> avatarTile(const Params& row) const;

  std::shared_ptr<PagingPanel> avatars_;
  std::shared_ptr<HeroListStoreFilter> filter_;
};

}  // namespace qv
