/*
 * Makes grid columns whose cells open a player's or a hero's profile, and handles the clicks on
 * them. player() and hero() differ only in the opener they hand to link(). A click brings the
 * row's id back as text, which idOf() must accept before a page is opened.
 */
#include "heroes/profile/ProfileLinks.h"

#include <optional>

#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
std::optional<int> idOf(const std::string& eventText) {
  // The digit test turns away "", "-5", "1.5" and "12a" before any conversion. "0" passes it and
  // is stopped by the range test below.
  if (eventText.empty() || eventText.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  auto id = wholeNumberOf(Json(eventText));
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

Column::Config link(const std::string& nameKey, const std::string& idKey, const std::string& headerKey,
                    void (*open)(const std::string&)) {
  // The cell shows the value under nameKey, while the link takes its id from idKey in the same
  // row.
  return {.dataIndex = nameKey, .header = ClipUtil::languageText(headerKey), .link = ColumnLink{idKey, open}};
}
}  // namespace

Column::Config ProfileLinks::player(const std::string& nameKey, const std::string& idKey,
                                    const std::string& headerKey) {
  return link(nameKey, idKey, headerKey, &ProfileLinks::openPlayer);
}

Column::Config ProfileLinks::hero(const std::string& nameKey, const std::string& idKey,
                                  const std::string& headerKey) {
  return link(nameKey, idKey, headerKey, &ProfileLinks::openHero);
}

void ProfileLinks::openPlayer(const std::string& eventText) {
  // "57" opens the page with userId 57; refused text does nothing and shows no message.
  if (auto id = idOf(eventText)) LobbyPages::open(PageNames::kPlayerProfile, Params{{"userId", *id}});
}

void ProfileLinks::openHero(const std::string& eventText) {
  if (auto id = idOf(eventText)) LobbyPages::open(PageNames::kHeroProfile, Params{{"heroId", *id}});
}

}  // namespace qv
