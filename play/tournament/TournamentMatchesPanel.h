#pragma once

#include <memory>
#include <vector>

#include "ui/data/GridPanel.h"

namespace qv {

class RpcStore;

// The matches of one level category ("play.tournament:getLevelCategoryMatches"): the stage, each
// hero with its owner (a link to the hero's profile) and character icon (crossed out when
// disqualified), the score and the match's state. With an interval the store asks again that many
// seconds after each reply.
class TournamentMatchesPanel : public GridPanel {
 public:
  static constexpr const char* kCall = "play.tournament:getLevelCategoryMatches";
  static constexpr double kStateIconSize = 24;
  // Fixed columns, wide enough for their headers and cells; the two names share the rest.
  static constexpr double kStageWidth = 66;
  static constexpr double kHeroIconWidth = 54;
  static constexpr double kResultWidth = 70;
  static constexpr double kStateWidth = 34;

  struct Config : GridPanel::Config {
    int levelCategoryId = 0;
    int interval = 0;  // seconds; 0: loaded once
  };

  static std::shared_ptr<TournamentMatchesPanel> create(const Config& config);
  // The columns, in order; the bracket page's grid shows the same.
  static std::vector<Column::Config> matchColumns();
  const std::shared_ptr<RpcStore>& matchStore() const { return store_; }

 protected:
  TournamentMatchesPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<RpcStore> store_;
};

}  // namespace qv
