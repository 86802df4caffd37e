/*
 * Sets demo heroes in a fixed left column and the explained stats in the width that remains.
 * configure builds both sides, doSize hands out widths, and place stacks the heroes and takes the
 * taller side as the height. place reads the children's heights, so it has to run after they are
 * sized or wrapped.
 */
#include "shell/help/HelpHeroText.h"

#include "platform/display/DisplayObjectContainer.h"
#include "shell/help/HelpHeroTextHero.h"
#include "shell/help/HelpTexts.h"
#include "shell/help/StackedPanel.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"

namespace qv {

std::shared_ptr<HelpHeroText> HelpHeroText::create(const Config& config) {
  return make<HelpHeroText>(config);
}

void HelpHeroText::configure(const Config& config) {
  Panel::configure(config);
  if (config.heroes.is_array())
    for (const Json& row : config.heroes)
      if (row.is_object() && heroes_.size() < kMaxRows)
        heroes_.push_back(HelpHeroTextHero::create({.hero = row}));
  stats_ = StackedPanel::create();
  if (config.stats.is_array())
    for (const Json& row : config.stats)
      if (row.is_object() && stats_->pieces().size() < kMaxRows)
        stats_->add(TextPanel::create({.data = HelpTexts::translated(row, "hero_stats")}));
}

void HelpHeroText::doSize() {
  for (const auto& hero : heroes_) {
    hero->setX(0);
    hero->setWidth(kHeroColumn);
    hero->doSize();
  }
  // At a width of 600 the stats start at 220 and get 380; without heroes they start at 0. The
  // clamp below keeps a narrow panel from giving a negative width.
  stats_->setX(heroes_.empty() ? 0 : kHeroColumn + kGap);
  stats_->setWidth(std::max(0.0, width() - stats_->x()));
  stats_->doSize();
  place();
  Panel::doSize();
}

void HelpHeroText::doWrap() {
  // Only the stats can change height here, as a hero tile's height is constant.
  stats_->doWrap();
  place();
  Panel::doWrap();
}

void HelpHeroText::place() {
  double top = 0;
  for (const auto& hero : heroes_) {
    hero->setY(top);
    top += hero->height() + kGap;
  }
  stats_->setY(0);
  // The gap after the last hero is taken off: two heroes of 212 leave top at 444 and count as 434.
  setHeight(std::max(heroes_.empty() ? 0 : top - kGap, stats_->height()));
}

void HelpHeroText::render() {
  for (const auto& hero : heroes_) hero->renderTo(graphic());
  stats_->renderTo(graphic());
  Panel::render();
}

void HelpHeroText::teardown() {
  heroes_.clear();
  stats_.reset();
  Panel::teardown();
}

}  // namespace qv
