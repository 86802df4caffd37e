#pragma once

#include <memory>
#include <vector>

#include "ui/panel/Panel.h"

namespace qv {

class HelpHeroTextHero;
class StackedPanel;

// The hero help's two columns: the demo heroes at the left, the hero stats explained at the right.
class HelpHeroText : public Panel {
 public:
  static constexpr double kHeroColumn = 210;
  static constexpr double kGap = 10;
  static constexpr std::size_t kMaxRows = 50;

  struct Config : Panel::Config {
    Json heroes;
    Json stats;
  };

  static std::shared_ptr<HelpHeroText> create(const Config& config);

  void doSize() override;
  void doWrap() override;
  void render() override;

 protected:
  HelpHeroText() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void place();

  std::vector<std::shared_ptr<HelpHeroTextHero>> heroes_;
  std::shared_ptr<StackedPanel> stats_;
};

}  // namespace qv
