#pragma once

#include <string>

#include "ui/component/Component.h"

namespace qv {

// One region of a RegionLayout: its type, its requested size under the size rule and its item.
// It is never rendered. A number of 1 or more is a size in units, a number below 1 or a percentage
// text a fraction of the layout's inner size; an unset size shares what the others leave.
//
// The request and the box the layout computes are kept apart, so a second layout pass without a
// size reset starts from the same request and gives the same boxes.
class Region : public Component {
 public:
  struct Config : Component::Config {
    std::string type;  // "north", "south", "east", "west" or "center"
    std::string id;
    bool drop = false;  // takes no part in the layout
  };

  static std::shared_ptr<Region> create(const Config& config);

  const std::string& type() const { return type_; }
  const std::string& regionId() const { return regionId_; }
  bool drop() const { return drop_; }
  bool isNorthOrSouth() const { return type_ == "north" || type_ == "south"; }
  bool isEastOrWest() const { return type_ == "east" || type_ == "west"; }
  bool isCenter() const { return type_ == "center"; }

  // The request: units (0 when none) and fraction (0 when none).
  double unitWidth() const { return unitWidth_; }
  double unitHeight() const { return unitHeight_; }
  double requestedPw() const { return requestPw_; }
  double requestedPh() const { return requestPh_; }
  // The fractions the last layout pass used.
  double pw() const { return pw_; }
  double ph() const { return ph_; }
  void setPw(double value) { pw_ = value; }
  void setPh(double value) { ph_ = value; }

  // Setting a size applies the size rule to the request.
  void setWidth(double value) override;
  void setHeight(double value) override;
  void setWidthSize(const Size& size) override;
  void setHeightSize(const Size& size) override;

  // The region's item, placed inside it; the region layout owns it.
  const std::shared_ptr<Component>& regionItem() const { return regionItem_; }
  void setItem(std::shared_ptr<Component> item) override;

  // Takes the box the layout computed (outer size less the gap).
  void placeBox(double x, double y, double width, double height);
  // The item's box: the region's less its padding.
  void applySize();
  // The fractions back to 0, then the configured size again.
  void clearSize() override;

 protected:
  Region() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::string type_;
  std::string regionId_;
  bool drop_ = false;
  double unitWidth_ = 0;
  double unitHeight_ = 0;
  double requestPw_ = 0;
  double requestPh_ = 0;
  double pw_ = 0;
  double ph_ = 0;
  std::shared_ptr<Component> regionItem_;
};

}  // namespace qv
