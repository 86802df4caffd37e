/*
 * Fills a skin clip once, when configured, from a row whose code picks the label's text and, with
 * a suffix added, the keys of its two counts.
 */
#include "heroes/profile/CareerStat.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CareerStat> CareerStat::create(const Config& config) {
  return make<CareerStat>(config);
}

std::string CareerStat::count(const Json& row, const std::string& key) {
  if (!row.is_object()) return "0";
  // An absent key, a value that is neither number nor string, and an empty string all read as "0",
  // so the line shows no blank count.
  auto it = row.find(key);
  if (it == row.end() || !(it->is_number() || it->is_string())) return "0";
  const std::string shown = toPlainText(*it);
  return shown.empty() ? "0" : shown;
}

void CareerStat::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  Panel::configure(config);
  const Json& row = config.params;
  // A code of "duel" would show the text career_stats_duel and read duelWins and duelGames.
  // Without a code the keys are plain "Wins" and "Games".
  const std::string code = row.is_object() ? row.value("code", std::string()) : std::string();
  const auto& root = graphic();
  if (auto label = SkinParts::find<TextField>(root, "label"))
    ClipUtil::applyText(*label, ClipUtil::languageText("career_stats_" + code));
  ClipTextOptions spaced;
  spaced.letterSpacing = 2;
  if (auto wins = SkinParts::find<TextField>(root, "wins"))
    ClipUtil::applyText(*wins, count(row, code + "Wins"), spaced);
  if (auto games = SkinParts::find<TextField>(root, "games"))
    ClipUtil::applyText(*games, "(" + count(row, code + "Games") + ")", spaced);
}

double CareerStat::width() const {
  // A width of 0 stands for none given, and the clip's own width is used instead; the height
  // follows the same rule.
  if (width_ != 0) return width_;
  return graphic() ? graphic()->width() : 0;
}

double CareerStat::height() const {
  if (height_ != 0) return height_;
  return graphic() ? graphic()->height() : 0;
}

}  // namespace qv
