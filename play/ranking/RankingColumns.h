#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/component/Size.h"
#include "ui/layout/Column.h"

namespace qv {

// The column sets of the ranking tables. Every value is the server's, shown as text; the user and
// hero names link to that player's profile and that hero's profile.
class RankingColumns {
 public:
  enum class Link { None, Player, Hero };
  struct Spec {
    std::string key;
    std::string header;  // a language key
    std::optional<Size> width;
    bool right = false;
    bool desktopOnly = false;
    Link link = Link::None;
    std::string (*value)(const Json& row) = nullptr;  // none: the row's value under key
  };

  RankingColumns() = delete;

  static std::vector<Spec> wins();
  static std::vector<Spec> gold();
  static std::vector<Spec> score();
  static std::vector<Spec> experience();

  // The grid's columns: desktop-only ones left out unless on a desktop, headers looked up.
  static std::vector<Column::Config> grid(const std::vector<Spec>& specs, bool desktop);
  // "1520 (830)": the row's score and its hero's score.
  static std::string scoreText(const Json& row);

  // The row links' pages, with the linked id as a whole number.
  static void onRowUserNameClick(const std::string& userId);
  static void onRowHeroNameClick(const std::string& heroId);
};

}  // namespace qv
