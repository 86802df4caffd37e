#pragma once

#include <memory>
#include <vector>

#include "platform/value/Json.h"
#include "ui/content/LoadingPanel.h"

namespace qv {

class Hero;
class HeroSkillPanel;
class ScrollableLayout;

// The hero profile's skills: a scrolling list of skill rows, asked of the server for the owner's
// hero the first time the tab shows, taken from the hero's own list for another player's.
class HeroSkillsTab : public LoadingPanel {
 public:
  static constexpr const char* kSkillsProcedure = "hero.getAvailableSkillsForHero";
  static constexpr double kRowGap = 5;

  struct Config : LoadingPanel::Config {
    std::shared_ptr<Hero> hero;
    bool mine = false;
  };

  static std::shared_ptr<HeroSkillsTab> create(const Config& config);
  ~HeroSkillsTab() override;

  const std::vector<std::shared_ptr<HeroSkillPanel>>& rows() const { return rows_; }
  bool asked() const { return asked_; }
  void start() override;

 protected:
  HeroSkillsTab() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void showSkills(const Json& skills);

  std::shared_ptr<Hero> hero_;
  bool mine_ = false;
  bool asked_ = false;
  std::vector<std::shared_ptr<HeroSkillPanel>> rows_;
  std::shared_ptr<ScrollableLayout> scroller_;
};

}  // namespace qv
