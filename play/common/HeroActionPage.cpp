/*
 * Lays out a window whose title, centre and buttons come from subclasses, and forwards the
 * selector's choices to them through a virtual hook. The hook is reached through a weak reference,
 * so a report after the page is gone is dropped.
 */
#include "play/common/HeroActionPage.h"

#include "game/hero/HeroChooser.h"
#include "ui/component/Component.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/RegionLayout.h"

namespace qv {

std::shared_ptr<Component> HeroActionPage::buildContent() {
  header_ = header(title(), true);
  std::weak_ptr<BasePage> weak = weak_from_this();
  heroChooser_ = HeroChooser::create({.heroChange = [weak](const std::shared_ptr<Hero>& hero) {
    auto self = std::static_pointer_cast<HeroActionPage>(weak.lock());
    if (self && !self->destroyed()) self->heroChanged(hero);
  }});
  // The header and selector already exist here, so an override can use both.
  auto centre = buildCentre();
  RegionLayout::Config west;
  // The header is placed exactly once: on top of the selector's column here, or across the whole
  // layout below.
  if (!headerAcross()) west.regions.push_back(region("north", {}, 45, header_));
  west.regions.push_back(region("center", {}, {}, heroChooser_ ? heroChooser_->view() : nullptr));
  RegionLayout::Config layout;
  layout.marginInside = 10;
  if (headerAcross()) layout.regions.push_back(region("north", {}, 45, header_));
  layout.regions.push_back(region("south", {}, 50, buttonRow(buildButtons())));
  layout.regions.push_back(region("west", HeroChooser::kRegionWidth, {}, RegionLayout::create(west)));
  // An empty component fills the centre when a subclass supplies none.
  layout.regions.push_back(region("center", {}, {}, centre ? centre : Component::create()));
  return RegionLayout::create(layout);
}

void HeroActionPage::opened() {
  if (heroChooser_) heroChooser_->load();
}

bool HeroActionPage::heroReady() const {
  return heroChooser_ && heroChooser_->checkSelectedHero();
}

void HeroActionPage::destroy() {
  heroChooser_.reset();
  header_.reset();
  PlayPageBase::destroy();
}

}  // namespace qv
