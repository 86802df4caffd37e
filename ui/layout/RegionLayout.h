#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/layout/Layout.h"
#include "ui/layout/Region.h"

namespace qv {

// A border layout: north, south, east, west and center regions sized by the size rule and placed
// in declaration order, each one from the rectangle the earlier ones left free. So north and
// south regions declared first span the whole width; screens declare the center last.
class RegionLayout : public Layout {
 public:
  struct Config : Layout::Config {
    double marginInside = 0;  // gap between neighbouring regions
    std::vector<Region::Config> regions;
  };

  static std::shared_ptr<RegionLayout> create(const Config& config);

  void setRegions(const std::vector<Region::Config>& regions);
  std::shared_ptr<Region> addRegion(const Region::Config& config);
  // Dropped regions included; null when none is filed under the id.
  std::shared_ptr<Region> getRegion(const std::string& id) const;
  const std::vector<std::shared_ptr<Region>>& regions() const { return regions_; }
  double marginInside() const { return marginInside_; }

  void doSize() override;
  void clearSize() override;

 protected:
  RegionLayout() = default;
  void configure(const Config& config);
  void teardown() override;

  void calculateRegions();
  void positionRegions();

 private:
  double marginInside_ = 0;
  std::vector<std::shared_ptr<Region>> regions_;
  std::map<std::string, std::shared_ptr<Region>> regionLookup_;
};

}  // namespace qv
