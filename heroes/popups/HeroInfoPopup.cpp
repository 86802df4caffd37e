#include "heroes/popups/HeroInfoPopup.h"

#include "game/manager/BattleViews.h"
#include "game/records/Hero.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<HeroInfoPopup> HeroInfoPopup::open(const Config& config) {
  Config own = config;
  own.siblingName = kGroup;
  own.closeSiblings = true;
  own.closeOnLostTarget = true;
  own.closeOnClickOutside = true;
  auto popup = make<HeroInfoPopup>(own);
  popup->doLayout();
  return popup;
}

void HeroInfoPopup::install() {
  BattleViews::hooks().openHeroInfo = [](const std::shared_ptr<DisplayObject>& target,
                                         const std::shared_ptr<Hero>& hero, bool current, int closeSeconds) {
    Config config;
    config.target = target;
    config.hero = hero;
    config.currentValues = current;
    config.closeInterval = closeSeconds;
    open(config);
  };
}

std::string HeroInfoPopup::valueText(int current, int base) {
  std::string text = std::to_string(current);
  if (current != base) text += " (" + std::to_string(base) + ")";
  return text;
}

void HeroInfoPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  hero_ = config.hero;
  currentValues_ = config.currentValues;
}

void HeroInfoPopup::set(const std::string& name, const std::string& text) const {
  if (auto field = std::dynamic_pointer_cast<TextField>(skinChild(name))) ClipUtil::applyText(*field, text);
}

std::string HeroInfoPopup::fieldText(const std::string& name) const {
  auto field = std::dynamic_pointer_cast<TextField>(skinChild(name));
  return field ? field->text() : std::string();
}

void HeroInfoPopup::initSize() {
  if (!hero_) return;
  const Hero& hero = *hero_;
  set("heroName", hero.name);
  set("heroClass", hero.params().value("characterName", std::string()));
  if (auto level = SkinParts::find<TextField>(skin(), "level.heroLevel"))
    ClipUtil::applyText(*level, std::to_string(hero.level));
  set("might", std::to_string(hero.mightTotal));
  set("resistance", std::to_string(hero.resistanceTotal));
  set("regeneration", std::to_string(hero.regenerationTotal));
  struct Row {
    const char* field;
    int current;
    int base;
  };
  const Row rows[] = {
      {"hp", hero.currentHp, hero.hpTotal},
      {"ep", hero.maxEp, hero.epTotal},
      {"hand", hero.currentHandSlots, hero.handSlots},
      {"playSlots", hero.currentPlaySlots, hero.playSlots},
      {"buff", hero.currentBuffSlots, hero.buffSlots},
      {"dismiss", hero.currentDismissSlots, hero.dismissSlots},
      {"draw", hero.currentDrawCards, hero.drawCards},
  };
  for (const auto& row : rows)
    set(row.field, currentValues_ ? valueText(row.current, row.base) : std::to_string(row.base));
  // A label of the set's first entry under the name; the name itself while no language has it.
  auto label = [this](const std::string& field, const char* set, const char* name) {
    std::string text = ClipUtil::languageText(set, name);
    this->set(field, text.empty() ? name : text);
  };
  for (const char* stat : {"hp", "ep", "might", "resistance", "regeneration"})
    label(std::string(stat) + "Label", "hero_stats", stat);
  const std::pair<const char*, const char*> slots[] = {
      {"handLabel", "hand"}, {"playLabel", "play"}, {"buffLabel", "buff"}, {"dismissLabel", "dismiss"}};
  for (const auto& [field, slot] : slots) label(field, "hero_slots", slot);
  set("drawLabel", ClipUtil::languageText("hero_draw_cards_count"));
  set("skillsLabel", ClipUtil::languageText("hero_profile_skills_tab"));
  std::string skills;
  for (const auto& skill : hero.skillsList)
    if (skill.is_object()) skills += skill.value("name", std::string()) + "\n";
  if (skills.empty()) {
    std::string text = ClipUtil::languageText("hero_info_popup_no_skills");
    skills = text.find("%s") != std::string::npos
                 ? ClipUtil::languageText("hero_info_popup_no_skills", 0, {hero.name})
                 : text;
  }
  set("noSkillsText", skills);
  setHeight(kHeight);
}

void HeroInfoPopup::teardown() {
  hero_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
