/*
 * Fills a tab with one HeroSkillPanel per skill and puts the rows in a scrolling list. start()
 * takes the skills from the hero's record or asks the server, and both ways end in showSkills(),
 * which hands the finished list to readyItem().
 */
#include "heroes/profile/HeroSkillsTab.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/records/Hero.h"
#include "heroes/profile/HeroSkillPanel.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<HeroSkillsTab> HeroSkillsTab::create(const Config& config) {
  return make<HeroSkillsTab>(config);
}

HeroSkillsTab::~HeroSkillsTab() = default;

void HeroSkillsTab::configure(const Config& config) {
  LoadingPanel::configure(config);
  hero_ = config.hero;
  mine_ = config.mine;
}

// Runs once: asked_ is set before the request goes out, so a second start() cannot add the rows
// twice. Another player's rows need no request and skip the loading state.
void HeroSkillsTab::start() {
  if (asked_ || !hero_) return;
  asked_ = true;
  if (!mine_) {
    showSkills(hero_->skillsList);
    return;
  }
  LoadingPanel::start();
  std::weak_ptr<HeroSkillsTab> weak = selfAs<HeroSkillsTab>();
  // Serves success and failure alike. A failure passes a null Json, which showSkills() turns into
  // an empty list, so the loading ends either way.
  auto answered = [weak](RpcEvent& event) {
    if (auto self = weak.lock(); self && !self->destroyed())
      self->showSkills(event.success ? event.data : Json());
  };
  Rpc::execute({.procedure = kSkillsProcedure,
                .params = {{"heroId", hero_->id}},
                .success = answered,
                .fail = answered});
}

void HeroSkillsTab::showSkills(const Json& skills) {
  ListLayout::Config list;
  list.marginInside = kRowGap;
  std::weak_ptr<HeroSkillsTab> weak = selfAs<HeroSkillsTab>();
  for (const auto& row : skills.is_array() ? skills : Json::array()) {
    if (!row.is_object()) continue;
    HeroSkillPanel::Config config;
    config.skillData = row;
    config.hero = hero_;
    config.readonly = !mine_;
    config.onSkillTrainStateChange = [weak] {
      // The rows are created before scroller_, so it may still be null here.
      if (auto self = weak.lock(); self && !self->destroyed() && self->scroller_) self->scroller_->doLayout();
    };
    rows_.push_back(HeroSkillPanel::create(config));
    list.items.push_back(rows_.back());
  }
  ScrollableLayout::Config scroll;
  scroll.item = ListLayout::create(list);
  scroller_ = ScrollableLayout::create(scroll);
  readyItem(scroller_);
}

void HeroSkillsTab::teardown() {
  rows_.clear();
  scroller_.reset();
  hero_.reset();
  LoadingPanel::teardown();
}

}  // namespace qv
