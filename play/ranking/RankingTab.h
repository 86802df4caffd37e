#pragma once

#include <string>
#include <vector>

#include "play/ranking/RankingColumns.h"

namespace qv {

// One ranking tab of a ranking page: its id, label, columns and the remote call whose name ends
// with the id, in procedure form ("ranking.getRankingBy") or sent as written (an action).
struct RankingTab {
  std::string id;
  std::string label;  // a language key
  std::vector<RankingColumns::Spec> columns;
  std::string procedure;  // the call's name before the id
  std::string action;     // used without a procedure
  bool selected = false;
};

}  // namespace qv
