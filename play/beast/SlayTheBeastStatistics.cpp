/*
 * Describes the two ranking tabs, which share one server call and differ in id, label and columns;
 * the wins tab starts selected.
 */
#include "play/beast/SlayTheBeastStatistics.h"

namespace qv {

std::vector<RankingTab> SlayTheBeastStatistics::rankingTabs() const {
  return {{.id = "Wins",
           .label = "ranklist_by_win_tab",
           .columns = RankingColumns::wins(),
           .action = kRankingBy,
           .selected = true},
          {.id = "GoldEarned",
           .label = "ranklist_by_gold_tab",
           .columns = RankingColumns::gold(),
           .action = kRankingBy}};
}

}  // namespace qv
