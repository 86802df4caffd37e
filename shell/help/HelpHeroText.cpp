#include "shell/help/HelpHeroText.h"

#include "core/store/RpcStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/help/HelpHeroTextHero.h"
#include "shell/help/HelpTexts.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/data/ListPanel.h"

namespace qv {

namespace {
std::shared_ptr<ListPanel> list(const char* rpc,
                                std::function<std::shared_ptr<Component>(const Json&)> item) {
  RpcStore::Config store;
  store.rpc = rpc;
  ListPanel::Config config;
  config.store = std::make_shared<RpcStore>(store);
  config.marginInside = HelpHeroText::kGap;
  config.items.itemConstructor = [item](const Params& row) { return item(row.toJson()); };
  return ListPanel::create(config);
}
}  // namespace

std::shared_ptr<HelpHeroText> HelpHeroText::create(const Config& config) {
  return make<HelpHeroText>(config);
}

void HelpHeroText::configure(const Config& config) {
  Panel::configure(config);
  heroes_ = list("help.getDemoHeroes", [](const Json& row) -> std::shared_ptr<Component> {
    return HelpHeroTextHero::create({.hero = row});
  });
  stats_ = list("help.getHeroStats", [](const Json& row) -> std::shared_ptr<Component> {
    return TextPanel::create({.data = HelpTexts::translated(row, "hero_stats")});
  });
}

void HelpHeroText::doSize() {
  heroes_->setX(0);
  heroes_->setWidth(kHeroColumn);
  stats_->setX(kHeroColumn + kGap);
  stats_->setWidth(std::max(0.0, width() - kHeroColumn - kGap));
  heroes_->doSize();
  stats_->doSize();
  setHeight(std::max(heroes_->height(), stats_->height()));
  Panel::doSize();
}

void HelpHeroText::doWrap() {
  heroes_->doWrap();
  stats_->doWrap();
  setHeight(std::max(heroes_->height(), stats_->height()));
  Panel::doWrap();
}

void HelpHeroText::render() {
  heroes_->renderTo(graphic());
  stats_->renderTo(graphic());
  Panel::render();
}

void HelpHeroText::teardown() {
  heroes_.reset();
  stats_.reset();
  Panel::teardown();
}

}  // namespace qv
