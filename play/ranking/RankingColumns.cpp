/*
 * Describes the columns of four ranking tables as specs and turns those specs into grid columns.
 * Each table function lists its specs in display order, built from small helpers for name, text
 * and number columns. The grid function then filters the list by device and attaches the click
 * handlers and the value function, while the handlers turn the clicked row's id text into a number
 * for the profile page.
 */
#include "play/ranking/RankingColumns.h"

#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
using Spec = RankingColumns::Spec;
using Link = RankingColumns::Link;

Spec userName() {
  return {.key = "user_name", .header = "grid_column_user_name", .width = Size("20%"), .link = Link::Player};
}
Spec heroName() {
  return {.key = "hero_name", .header = "grid_column_hero_name", .width = Size("20%"), .link = Link::Hero};
}
Spec text(const char* key, const char* header, bool desktopOnly = false) {
  return {.key = key, .header = header, .desktopOnly = desktopOnly};
}
Spec number(const char* key, const char* header, bool desktopOnly = false) {
  return {.key = key, .header = header, .right = true, .desktopOnly = desktopOnly};
}

// Json(text) wraps the text as a JSON string instead of parsing it. Text that yields no whole
// number becomes 0, so the handlers still open a page, with id 0.
int idOf(const std::string& text) {
  return wholeNumberOf(Json(text)).value_or(0);
}
}  // namespace

std::vector<Spec> RankingColumns::wins() {
  return {userName(),
          heroName(),
          text("race_name", "grid_column_race"),
          text("class_name", "grid_column_class"),
          number("wins", "grid_column_wins"),
          number("losses", "grid_column_losses"),
          number("drops", "grid_column_drops"),
          number("level", "grid_column_level", true),
          number("exp", "grid_column_exp", true)};
}

std::vector<Spec> RankingColumns::gold() {
  return {userName(),
          heroName(),
          text("race_name", "grid_column_race"),
          text("class_name", "grid_column_class"),
          number("gold_earned", "grid_column_gold"),
          number("wins", "grid_column_wins", true),
          number("losses", "grid_column_losses", true),
          number("drops", "grid_column_drops", true),
          number("level", "grid_column_level"),
          number("exp", "grid_column_exp", true)};
}

std::vector<Spec> RankingColumns::score() {
  // The score cell joins two row fields, so it needs a value function where the other columns read
  // a single key.
  Spec scored{.key = "score",
              .header = "grid_column_score",
              .width = Size(120),
              .right = true,
              .value = &RankingColumns::scoreText};
  // Class, level and experience are for desktops only, so the eight columns shrink to five
  // elsewhere.
  return {userName(),
          heroName(),
          text("race_name", "grid_column_race"),
          text("class_name", "grid_column_class", true),
          scored,
          number("drops", "grid_column_drops"),
          number("level", "grid_column_level", true),
          number("exp", "grid_column_exp", true)};
}

std::vector<Spec> RankingColumns::experience() {
  return {userName(),
          heroName(),
          text("race_name", "grid_column_race"),
          text("class_name", "grid_column_class"),
          number("exp", "grid_column_exp"),
          number("level", "grid_column_level"),
          number("wins", "grid_column_wins", true),
          number("losses", "grid_column_losses", true),
          number("drops", "grid_column_drops", true)};
}

std::string RankingColumns::scoreText(const Json& row) {
  auto shown = [&row](const char* key) {
    auto it = row.is_object() ? row.find(key) : row.end();
    // A row that is not an object, or lacks the key, gives empty text. With a score of 1520 and no
    // hero_score the cell reads "1520 ()".
    return it != row.end() ? toPlainText(*it) : std::string();
  };
  return shown("score") + " (" + shown("hero_score") + ")";
}

std::vector<Column::Config> RankingColumns::grid(const std::vector<Spec>& specs, bool desktop) {
  std::vector<Column::Config> columns;
  for (const auto& spec : specs) {
    if (spec.desktopOnly && !desktop) continue;
    Column::Config column;
    column.width = spec.width;
    column.dataIndex = spec.key;
    // The grid shows a header as given.
    column.header = ClipUtil::languageText(spec.header);
    if (spec.right) column.align = "right";
    // The link names the row field handed to the click handler. The rows must therefore carry
    // user_id and hero_id, though no column shows them.
    if (spec.link == Link::Player) column.link = ColumnLink{"user_id", &RankingColumns::onRowUserNameClick};
    if (spec.link == Link::Hero) column.link = ColumnLink{"hero_id", &RankingColumns::onRowHeroNameClick};
    // The function pointer is captured by copy, so the column stays usable after the list of specs
    // is gone.
    if (auto value = spec.value)
      column.onPutValue = [value](const Json& row, const Column&) { return value(row); };
    columns.push_back(std::move(column));
  }
  return columns;
}

void RankingColumns::onRowUserNameClick(const std::string& userId) {
  LobbyPages::open(PageNames::kPlayerProfile, Params{{"userId", idOf(userId)}});
}

void RankingColumns::onRowHeroNameClick(const std::string& heroId) {
  LobbyPages::open(PageNames::kHeroProfile, Params{{"heroId", idOf(heroId)}});
}

}  // namespace qv
