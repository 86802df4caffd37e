/*
 * Loads a hero's stashed cards, offers them on the left of the organizer beside an empty right
 * side, and handles the salvage reply. The rows stored by loaded are copied into the settings by
 * organizerConfig, so loading has to come first. Once a save succeeds, saveTaken shows the gold
 * and updates the hero.
 */
#include "heroes/organizer/SalvageStashedCards.h"

#include "game/records/Hero.h"
#include "heroes/organizer/OrganizerRows.h"
#include "hud/result/RewardWindow.h"
#include "ui/base/UiContext.h"
#include "ui/button/WindowButton.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

std::shared_ptr<Button> moveAllButton(const char* label, std::function<void()> action) {
  Button::Config config;
  config.label = label;
  config.click = [action = std::move(action)](auto&&...) {
    UiContext::current().playClickSound();
    action();
  };
  return WindowButton::create(config);
}

}  // namespace

OrganizerPage::Load SalvageStashedCards::load() const {
  return {.procedure = "hero.getHeroProfileStashedCards", .params = {{"heroId", heroId()}, {"compress", 1}}};
}

void SalvageStashedCards::loaded(const Json& data) {
  // Nothing is chosen for salvage at the start. A failed call gives null data, which leaves the
  // left side empty too.
  rightRows_ = Json::array();
  leftRows_ = OrganizerRows::list(data, "stash");
}

CardCollectionOrganizer::Config SalvageStashedCards::organizerConfig() {
  CardCollectionOrganizer::Config config;
  config.collectedCards = rightRows_;
  config.dismissCards = leftRows_;
  config.dismissLabel = ClipUtil::languageText("hero_profile_crad_organizer_stash");
  config.collectedLabel = ClipUtil::languageText("hero_profile_card_organizer_salvage");
  config.hero = hero();
  config.disableDoneButton = true;
  config.doNotRestrictSameCards = true;
  config.doNotRestrictDeckSize = true;
  config.promptOnProceed = true;
  config.failSaveMessage = ClipUtil::languageText("hero_profile_salavage_fail");
  config.saveProcedure = "hero.salvageCards";
  config.saveParams = {{"heroId", heroId()}};
  // A strong reference would form a ring, since the page holds the organizer whose settings hold
  // these buttons. Each press looks the page up again and does nothing once it is destroyed.
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto organizer = [weak]() -> std::shared_ptr<CardCollectionOrganizer> {
    auto page = std::static_pointer_cast<SalvageStashedCards>(weak.lock());
    return page && !page->destroyed() ? page->organizer() : nullptr;
  };
  config.buttons = {moveAllButton("<<",
                                  [organizer] {
                                    if (auto held = organizer()) held->moveAllLeft();
                                  }),
                    moveAllButton(">>", [organizer] {
                      if (auto held = organizer()) held->moveAllRight();
                    })};
  leaveAfterSave(config, "hero_profile_salvage_progress");
  return config;
}

void SalvageStashedCards::saveTaken(const Json& data) {
  if (!data.is_object()) return;
  // Missing gold counts as 0, and zero or a non-number opens no reward window.
  const Json gold = data.value("gold", Json(0));
  if (gold.is_number() && gold.get<double>() > 0) {
    RewardWindow::Config reward;
    reward.amount = gold.get<int>();
    RewardWindow::create(reward)->render();
  }
  // Independent of the gold: the hero takes the new data even when nothing was paid out.
  if (data.contains("hero") && data["hero"].is_object() && hero()) hero()->setData(data["hero"]);
}

}  // namespace qv
