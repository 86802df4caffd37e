#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class ListPanel;

// The hero help's two columns: the demo heroes at the left, the hero stats explained at the
// right; each list loads from the server the first time the tab is shown.
class HelpHeroText : public Panel {
 public:
  static constexpr double kHeroColumn = 210;
  static constexpr double kGap = 10;

  static std::shared_ptr<HelpHeroText> create(const Config& config = {});

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  HelpHeroText() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<ListPanel> heroes_;
  std::shared_ptr<ListPanel> stats_;
};

}  // namespace qv
