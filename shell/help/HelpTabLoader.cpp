/*
 * Fires a set of remote calls together, files each array answer in its call's slot, and builds one
 * scrolling content after the last has answered. The two ready-made tabs differ just in the
 * procedures they ask and in how the rows become components. start() resets the shared rows, count
 * and failure flag before the first call goes out; both callbacks then end in arrived(), which
 * counts down and decides between showing the content and stopping.
 */
#include "shell/help/HelpTabLoader.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "shell/help/CardsText.h"
#include "shell/help/HelpHeroText.h"
#include "shell/help/HelpTexts.h"
#include "shell/help/StackedPanel.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<HelpTabLoader> HelpTabLoader::create(const Config& config) {
  return make<HelpTabLoader>(config);
}

std::shared_ptr<HelpTabLoader> HelpTabLoader::cards() {
  return create({.procedures = {"help.getDemoCards", "help.getCardClasses"},
                 .build = [](const std::vector<Json>& rows) {
                   // Rows stand in the order of the procedures, not of arrival: rows[0] is the
                   // answer to help.getDemoCards even if it came last.
                   return CardsText::create({.cardsList = rows[0], .classesList = rows[1]});
                 }});
}

std::shared_ptr<HelpTabLoader> HelpTabLoader::hero() {
  return create(
      {.procedures = {"help.getDemoHeroes", "help.getHeroStats"}, .build = [](const std::vector<Json>& rows) {
         auto hero = StackedPanel::create();
         hero->add(HelpTexts::panel("help_hero_skills_heading", "help_hero_skills_description"));
         hero->add(HelpTexts::panel("help_hero_stats_heading", "help_hero_stats_description"));
         hero->add(HelpHeroText::create({.heroes = rows[0], .stats = rows[1]}));
         return hero;
       }});
}

void HelpTabLoader::configure(const Config& config) {
  LoadingPanel::configure(config);
  procedures_ = config.procedures;
  build_ = config.build;
}

void HelpTabLoader::start() {
  LoadingPanel::start();
  // Sized to the calls so that rows_[i] exists for each; a slot stays an empty array when its
  // answer is not an array.
  rows_.assign(procedures_.size(), Json::array());
  // Counted in full before the loop: counting up call by call could reach zero early if an answer
  // came back at once.
  waiting_ = procedures_.size();
  failed_ = false;
  // The callbacks hold the tab weakly, so a pending call does not keep it alive and a late answer
  // to a destroyed tab is dropped.
  std::weak_ptr<HelpTabLoader> weak = selfAs<HelpTabLoader>();
  for (std::size_t i = 0; i < procedures_.size(); ++i) {
    Rpc::execute({.procedure = procedures_[i],
                  .success =
                      [weak, i](RpcEvent& event) {
                        auto self = weak.lock();
                        if (!self || self->destroyed()) return;
                        if (event.data.is_array()) self->rows_[i] = event.data;
                        self->arrived();
                      },
                  .fail =
                      [weak](RpcEvent&) {
                        auto self = weak.lock();
                        if (!self || self->destroyed()) return;
                        self->failed_ = true;
                        self->arrived();
                      }});
  }
}

void HelpTabLoader::arrived() {
  // Two calls count 2, 1, 0, and just the second answer gets past here. The test for zero comes
  // first because the counter is unsigned and would wrap.
  if (waiting_ == 0 || --waiting_ > 0) return;
  // A failure waits for the remaining answers too, and then no partial content is built.
  if (failed_ || !build_) {
    stop();
    return;
  }
  ScrollableLayout::Config scroll;
  scroll.item = build_(rows_);
  readyItem(ScrollableLayout::create(scroll));
}

}  // namespace qv
