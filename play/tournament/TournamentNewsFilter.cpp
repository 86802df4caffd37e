#include "play/tournament/TournamentNewsFilter.h"

#include "ui/skin/ClipUtil.h"

namespace qv {

void TournamentNewsFilter::apply(Json data, Done done) {
  if (data.is_array() && !data.empty()) {
    done(std::move(data));
    return;
  }
  done(Json::array({{{"header", ClipUtil::languageText("tournament_news_no_news", 0)},
                     {"description", ClipUtil::languageText("tournament_news_no_news", 1)}}}));
}

}  // namespace qv
