/*
 * Divides the layout's area among edge and center regions and fits each region's item into its
 * box. doSize first turns the requests into fractions of the inner size, then walks the regions in
 * list order, moving the four free edges inward, and only then sizes the items. The items are
 * ordinary layout items, while the regions themselves live in regions_ and regionLookup_.
 */
#include "ui/layout/RegionLayout.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<RegionLayout> RegionLayout::create(const Config& config) {
  return make<RegionLayout>(config);
}

void RegionLayout::configure(const Config& config) {
  Layout::configure(config);
  if (config.marginInside) marginInside_ = config.marginInside;
  setRegions(config.regions);
}

void RegionLayout::setRegions(const std::vector<Region::Config>& regions) {
  for (const auto& region : regions) addRegion(region);
}

std::shared_ptr<Region> RegionLayout::addRegion(const Region::Config& config) {
  auto region = Region::create(config);
  // A repeated id replaces the lookup entry, though the earlier region stays in the layout. A
  // dropped region can be found by its id but is not laid out, and its item is not added.
  if (!region->regionId().empty()) regionLookup_[region->regionId()] = region;
  if (region->drop()) return region;
  // Stored before add, which on screen lays out at once and needs the region in place.
  regions_.push_back(region);
  if (region->regionItem()) add(region->regionItem());
  return region;
}

std::shared_ptr<Region> RegionLayout::getRegion(const std::string& id) const {
  auto it = regionLookup_.find(id);
  return it != regionLookup_.end() ? it->second : nullptr;
}

void RegionLayout::doSize() {
  calculateRegions();
  positionRegions();
  Layout::doSize();
}

void RegionLayout::calculateRegions() {
  double availableWidth = width() - margin().left - margin().right;
  double availableHeight = height() - margin().top - margin().bottom;
  for (const auto& region : regions_) {
    // A fixed size takes one gap with it.
    region->setPh(region->unitHeight() > 0 ? (region->unitHeight() + marginInside_) / availableHeight
                                           : region->requestedPh());
    region->setPw(region->unitWidth() > 0 ? (region->unitWidth() + marginInside_) / availableWidth
                                          : region->requestedPw());
  }
  double freeHeight = 1;
  double freeWidth = 1;
  std::vector<Region*> heightShare;
  std::vector<Region*> widthShare;
  for (const auto& region : regions_) {
    if (region->isCenter() || region->isNorthOrSouth()) {
      if (region->ph() > 0)
        freeHeight -= region->ph();
      else
        heightShare.push_back(region.get());
      // List order counts: the region gets the width left by those before it. After a west region
      // of 0.2, a center without a width gets 0.8.
      if (region->pw() == 0) region->setPw(freeWidth);
    }
    if (region->isCenter() || region->isEastOrWest()) {
      if (region->pw() > 0)
        freeWidth -= region->pw();
      else
        widthShare.push_back(region.get());
      if (region->ph() == 0) region->setPh(freeHeight);
    }
  }
  // Regions without a height split the remainder equally; an empty list skips the loop and so the
  // division.
  for (Region* region : heightShare) region->setPh(freeHeight / static_cast<double>(heightShare.size()));
  for (Region* region : widthShare) region->setPw(freeWidth / static_cast<double>(widthShare.size()));
}

void RegionLayout::positionRegions() {
  double availableWidth = width() - margin().left - margin().right;
  double availableHeight = height() - margin().top - margin().bottom;
  double left = margin().left;
  double top = margin().top;
  double right = width() - margin().right;
  double bottom = height() - margin().bottom;
  for (const auto& region : regions_) {
    double w = region->pw() * availableWidth;
    double h = region->ph() * availableHeight;
    double widthGap = region->isEastOrWest() ? marginInside_ : 0;
    double heightGap = region->isNorthOrSouth() ? marginInside_ : 0;
    const std::string& type = region->type();
    if (type == "east" || type == "south") {
      // The gap lies on the inner side: with right at 1000, w 200 and a gap of 10, an east box
      // starts at 810, is 190 wide and moves the free edge to 800.
      region->placeBox(right - w + widthGap, bottom - h + heightGap, w - widthGap, h - heightGap);
      if (type == "east") right -= w;
      if (type == "south") bottom -= h;
    } else {
      region->placeBox(left, top, w - widthGap, h - heightGap);
      if (type == "west") left += w;
      if (type == "north") top += h;
    }
    region->applySize();
  }
}

void RegionLayout::clearSize() {
  Layout::clearSize();
  for (const auto& region : regions_) region->clearSize();
}

void RegionLayout::teardown() {
  for (const auto& region : regions_) region->destroy();
  regions_.clear();
  // Also reaches dropped regions that have an id, which regions_ does not hold.
  for (auto& [id, region] : regionLookup_) region->destroy();
  regionLookup_.clear();
  Layout::teardown();
}

}  // namespace qv
