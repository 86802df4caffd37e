/*
 * Fills a hero bubble with stats and, below them, either a scrolled skill list or a note that
 * there are none. configure stores the hero and options, then initSize fills the fields and lays
 * out one of the two. On a compact screen stats and skills take turns in the same space and the
 * trainSkills button switches between them; on others both show and the button is hidden. Without
 * skills, that button leads to the hero's profile page instead.
 */
#include "heroes/popups/HeroInfoPopup.h"

#include <span>

#include "core/app/DeviceProfile.h"
#include "core/section/LobbyPages.h"
#include "game/records/Hero.h"
#include "heroes/popups/HeroInfoPopupSkill.h"
#include "heroes/popups/OpenHeroBubble.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/windows/MainBars.h"

namespace qv {

namespace {
// Uses the same object test as the row building in layOutSkills, so a list without a usable entry
// gets the note rather than an empty list.
bool hasSkills(const Hero& hero) {
  for (const auto& skill : hero.skillsList)
    if (skill.is_object()) return true;
  return false;
}
}  // namespace

std::shared_ptr<HeroInfoPopup> HeroInfoPopup::open(const Config& config) {
  return openHeroBubble<HeroInfoPopup>(config);
}

// The base follows in brackets only where it differs: 80 of 100 gives "80 (100)", 100 of 100 gives
// "100".
std::string HeroInfoPopup::valueText(int current, int base) {
  std::string text = std::to_string(current);
  if (current != base) text += " (" + std::to_string(base) + ")";
  return text;
}

bool HeroInfoPopup::compactScreen() {
  const auto& device = UiContext::current().device();
  return device.isMobile() && (device.isMediumRange() || device.isLowRes());
}

void HeroInfoPopup::configure(const Config& config) {
  // A copy, because the limit must be in place before the base class is configured. Zero counts as
  // not set, so a limit given by the caller wins.
  Config own = config;
  // In the lobby the bubble opens under the top bar, never over its menu.
  if (auto lobby = MainBars::ofCurrentLobby().lock(); lobby && own.keepBelow == 0)
    own.keepBelow = lobby->topBarBottom();
  SmallPopup::configure(own);
  hero_ = config.hero;
  currentValues_ = config.currentValues;
  allowTrain_ = config.allowTrain;
  if (auto train = skinChild("trainSkills")) {
    // Weak, because the popup itself keeps the subscription; the further checks ignore a click
    // that arrives while the bubble is closing or after it is gone.
    std::weak_ptr<HeroInfoPopup> weak = selfAs<HeroInfoPopup>();
    trainClick_ = train->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed() && !self->closed()) self->trainPressed();
    });
  }
}

void HeroInfoPopup::set(const std::string& name, const std::string& text) const {
  // A skin without this field, or with something other than text there, is passed over silently.
  if (auto field = std::dynamic_pointer_cast<TextField>(skinChild(name))) ClipUtil::applyText(*field, text);
}

std::string HeroInfoPopup::fieldText(const std::string& name) const {
  auto field = std::dynamic_pointer_cast<TextField>(skinChild(name));
  return field ? field->text() : std::string();
}

void HeroInfoPopup::initSize() {
  if (!hero_) return;
  fillStats();
  // The region only marks where the skill list goes: it is hidden, but layOutSkills still reads
  // its position and width.
  if (auto region = skinChild("region")) region->setVisible(false);
  if (hasSkills(*hero_))
    layOutSkills();
  else
    showNoSkills();
}

void HeroInfoPopup::fillStats() {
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
  // The current figure shows only when currentValues_ is set; otherwise the base stands alone. For
  // ep the current figure is maxEp, not the points left.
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
  // The set's text under the name (its first text where the entry holds a name and a description);
  // the name itself while no language has it.
  auto label = [this](const std::string& field, const char* set, const char* name) {
    std::string text = ClipUtil::languageText(set, Json::array({name, 0}));
    this->set(field, text.empty() ? name : text);
  };
  for (const char* stat : {"hp", "ep", "might", "resistance", "regeneration"})
    label(std::string(stat) + "Label", "hero_stats", stat);
  const std::pair<const char*, const char*> slots[] = {
      {"handLabel", "hand"}, {"playLabel", "play"}, {"buffLabel", "buff"}, {"dismissLabel", "dismiss"}};
  for (const auto& [field, slot] : slots) label(field, "hero_slots", slot);
  set("drawLabel", ClipUtil::languageText("hero_draw_cards_count"));
  set("skillsLabel", ClipUtil::languageText("hero_profile_skills_tab"));
}

void HeroInfoPopup::showNoSkills() {
  // Read once without arguments to see whether the text has a place for the name; only then is it
  // fetched again with the name filled in.
  std::string text = ClipUtil::languageText("hero_info_popup_no_skills");
  set("noSkillsText", text.find("%s") != std::string::npos
                          ? ClipUtil::languageText("hero_info_popup_no_skills", 0, {hero_->name})
                          : text);
  // Shown only where training is allowed, matching trainPressed, which ignores the press
  // otherwise.
  if (auto train = std::dynamic_pointer_cast<SimpleButton>(skinChild("trainSkills"))) {
    train->setVisible(allowTrain_);
    if (allowTrain_) ClipUtil::applyButtonLabel(*train, "hero_profile_hero_skill_train", {.text = "Train"});
  }
  setHeight(kHeight);
}

void HeroInfoPopup::layOutSkills() {
  // Stored because trainPressed later depends on it to decide whether the button switches views.
  compact_ = compactScreen();
  if (auto note = skinChild("noSkillsText")) note->setVisible(false);
  auto train = skinChild("trainSkills");
  auto heading = skinChild("skillsLabel");
  auto region = skinChild("region");
  double top = region ? region->y() : 0;
  double bottom = 0;
  if (compact_) {
    setHeight(kHeight);
    if (train) {
      train->setVisible(true);
      train->setY(kHeight - kInset - train->height());
    }
    // The heading moves up to the hp row, since the stats there are hidden while the skills show;
    // the list then runs from below the heading to above the button.
    if (heading)
      if (auto hp = skinChild("hp")) heading->setY(hp->y());
    top = heading ? heading->y() + heading->height() : top;
    bottom = train ? train->y() - kInset : kHeight - kInset;
  } else {
    if (train) train->setVisible(false);
    // The height is set first because the list's bottom edge is derived from it.
    setHeight(UiContext::current().stageHeight() - 2 * kScreenMargin);
    bottom = height() - kInset;
  }
  // Built once; a later call reuses the rows and only stretches the list to the new area.
  if (!skillList_) {
    Layout::Items rows;
    for (const auto& skill : hero_->skillsList) {
      if (!skill.is_object()) continue;
      HeroInfoPopupSkill::Config row;
      row.skillData = skill;
      auto made = HeroInfoPopupSkill::create(row);
      skillRows_.push_back(made);
      rows.push_back(made);
    }
    ListLayout::Config list;
    list.items = rows;
    list.marginInside = kInset / 2;
    ScrollableLayout::Config scroll;
    scroll.item = ListLayout::create(list);
    skillList_ = ScrollableLayout::create(scroll);
  }
  const double left = region ? region->x() : kInset;
  const double width = region ? region->width() : this->width() - 2 * kInset;
  // Clamped so that a top edge below the bottom gives a height of 0, not a negative one.
  skillList_->stretch(left, top, width, std::max(0.0, bottom - top));
  if (skin()) skillList_->doLayoutTo(skin());
  // Repeats the current choice, so laying out again does not throw the user back to the other
  // view.
  if (compact_) toggleSkills(showingStats_);
}

// Stats and the skills heading and list are given opposite visibility, so exactly one side shows.
// The button's label names the side a press leads to, not the one on screen.
void HeroInfoPopup::toggleSkills(bool showStats) {
  showingStats_ = showStats;
  for (const auto& parts :
       {std::span<const char* const>(kStatParts), std::span<const char* const>(kStatIcons)})
    for (const char* part : parts)
      if (auto shown = skinChild(part)) shown->setVisible(showStats);
  if (auto heading = skinChild("skillsLabel")) heading->setVisible(!showStats);
  if (skillList_ && skillList_->graphic()) skillList_->graphic()->setVisible(!showStats);
  if (auto train = std::dynamic_pointer_cast<SimpleButton>(skinChild("trainSkills")))
    ClipUtil::applyButtonLabel(*train, showStats ? "hero_profile_skills_tab" : "hero_profile_stats_tab",
                               {.text = showStats ? "Skills" : "Stats"});
}

void HeroInfoPopup::trainPressed() {
  // With skills the button is purely a view switch, whatever allowTrain_ says, and does nothing on
  // a screen that shows both sides.
  if (hero_ && hasSkills(*hero_)) {
    if (compact_) toggleSkills(!showingStats_);
    return;
  }
  if (!allowTrain_) return;
  UiContext::current().playClickSound();
  // Taken before closing because teardown clears hero_, and the profile page still needs the hero.
  auto hero = hero_;
  close();
  LobbyPages::open(kProfilePage, Params{{"hero", hero}, {"tab", std::string("skills")}});
}

void HeroInfoPopup::teardown() {
  // Dropping the subscription first keeps a click from reaching a half-dismantled popup; the list
  // is disposed before its rows are released, and the base class goes last.
  trainClick_ = {};
  if (skillList_) skillList_->dispose();
  skillList_.reset();
  skillRows_.clear();
  hero_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
