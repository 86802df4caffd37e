#pragma once

#include "ui/layout/Layout.h"

namespace qv {

// Stacks its items along one axis: a column by default, a row when horizontal. Without a size of
// its own on an axis it records the extent of its run (main axis) or of its first item (across).
class ListLayout : public Layout {
 public:
  struct Config : Layout::Config {
    double marginInside = 0;  // gap between consecutive items
    bool horizontal = false;
    bool reverse = false;  // the run starts at the far end
    bool center = false;   // each item centred across the axis
    bool middle = false;   // the whole run centred along the axis
  };

  static std::shared_ptr<ListLayout> create(const Config& config);

  double marginInside() const { return marginInside_; }
  void setMarginInside(double value) { marginInside_ = value; }
  bool horizontal() const { return horizontal_; }
  bool reverse() const { return reverse_; }
  bool center() const { return center_; }
  bool middle() const { return middle_; }
  // When true only items due to render get their cross-axis position reset in the wrap pass.
  bool looseOrthogonal() const { return looseOrthogonal_; }
  void setLooseOrthogonal(bool loose) { looseOrthogonal_ = loose; }

  void doWrap() override;
  void realignItems() override;

 protected:
  ListLayout() = default;
  void configure(const Config& config);

  void alignComponents();
  void alignComponentsReverse();
  void centerComponents();
  void adjustAreaSize(double end);

 private:
  double mainSize(const Component& component) const;
  void setMainPosition(Component& component, double position) const;
  double leadingMargin() const;
  double trailingMargin() const;

  double marginInside_ = 0;
  bool horizontal_ = false;
  bool reverse_ = false;
  bool center_ = false;
  bool middle_ = false;
  bool looseOrthogonal_ = true;
};

}  // namespace qv
