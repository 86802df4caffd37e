/*
 * Fills the experience and rank parts of a hero tile, finding each child by its path below a
 * group. Parts the skin lacks are skipped one by one, so a tile may carry just some of them.
 * Figures from the hero's row pass through one helper, which puts a fallback in place of unusable
 * values.
 */
#include "game/hero/HeroFigures.h"

#include "game/hero/ExperienceBar.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

namespace {
// An empty group stands for the root: with "exp" it gives "exp", while "level" gives "level.exp".
std::string pathIn(const std::string& group, const char* child) {
  return group.empty() ? std::string(child) : group + "." + child;
}

void showText(const std::shared_ptr<DisplayObject>& root, const std::string& path, const std::string& text) {
  if (auto field = SkinParts::find<TextField>(root, path)) ClipUtil::applyText(*field, text);
}
}  // namespace

// Objects and arrays count as missing too: a next_level of 250 is shown as (250), a list there as
// (0).
std::string HeroFigures::figure(const Json& params, const char* key, const std::string& fallback) {
  if (!params.is_object()) return fallback;
  auto it = params.find(key);
  if (it == params.end() || !isTruthy(*it) || it->is_object() || it->is_array()) return fallback;
  return toPlainText(*it);
}

double HeroFigures::showExperience(const std::shared_ptr<DisplayObject>& root, const std::string& group,
                                   const Hero& hero) {
  if (auto exp = SkinParts::find<TextField>(root, pathIn(group, "exp"))) {
    ClipUtil::applyText(
        *exp, std::to_string(hero.exp) + " " + ClipUtil::languageText("hero_profile_hero_avatar_exp"));
    exp->setMouseEnabled(false);
  }
  showText(root, pathIn(group, "expNextLevel"), "(" + figure(hero.params(), "next_level", "0") + ")");
  const double shown = hero.experienceProgress();
  // The share is still returned when the skin has no bar.
  ExperienceBar::show(root, pathIn(group, "expProgress"), shown);
  return shown;
}

void HeroFigures::showRank(const std::shared_ptr<DisplayObject>& root, const std::string& group,
                           const Hero& hero) {
  showText(root, pathIn(group, "score"), "(" + figure(hero.params(), "score", "0") + ")");
  showText(root, pathIn(group, "position"), figure(hero.params(), "position", "-"));
  if (auto rank = SkinParts::find<MovieClip>(root, pathIn(group, "rank")))
    rank->gotoAndStop(hero.rankFrame());
}

}  // namespace qv
