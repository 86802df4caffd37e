/*
 * Declares the window page that holds one hero's record, its owner and the widgets that make up
 * the tabs. The rows that calls bring in are kept as Json lists beside the widgets built to show
 * them, so data and display can be followed separately. Readers outside the class get const
 * accessors; the two public actions, the stash and the salvage, work on the page itself.
 * Everything that builds a tab, reopens the page or shows tips is private.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heroes/profile/ProfileLoading.h"
#include "platform/value/Json.h"
#include "ui/window/WindowPage.h"

namespace qv {

// Forward declarations are enough because these classes appear here only behind shared_ptr or as
// references. ProfileLoading is a member by value, so its header has to be included.
class AchievementButton;
class Button;
class CareerStat;
class Component;
class Hero;
class HeroProfileDeckList;
class HeroProfileHero;
class HeroSkillsTab;
class HeroStatsTab;
class PagingGridPanel;
class TabbedWindow;
class User;

// One hero's profile ("HeroProfile"), given the hero record or its id, optionally its owner and
// the tab to open. Tabs: the hero (its panel, career statistics and achievements), its stats (the
// owner spends points and buys a reset), its skills (the owner trains them), its collector decks
// (the owner's only, with the stash and salvaging) and its career, 50 matches a page.
class HeroProfile : public WindowPage {
 public:
  static constexpr const char* kName = "HeroProfile";
  static constexpr const char* kHeroTab = "hero";
  static constexpr const char* kStatsTab = "stats";
  static constexpr const char* kSkillsTab = "skills";
  static constexpr const char* kDeckTab = "deck";
  static constexpr const char* kCareerTab = "career";
  // For example, 120 matches fill three pages: 50, 50 and 20.
  static constexpr int kCareerPageSize = 50;
  static constexpr double kCareerColumnWidth = 165;
  static constexpr double kAchievementRow = 140;

  explicit HeroProfile(const Config& config);
  ~HeroProfile() override;

  void displayPage() override;
  void destroy() override;

  // The accessors below that return references do not add a share of ownership. Copy the
  // shared_ptr to keep an object beyond the page's life, and test it first, since it can be empty.
  int heroId() const { return heroId_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  const std::shared_ptr<User>& owner() const { return owner_; }
  bool isMine() const { return isMine_; }
  int deckPrice() const { return deckPrice_; }
  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  const std::shared_ptr<HeroProfileHero>& heroPanel() const { return heroPanel_; }
  const std::shared_ptr<HeroStatsTab>& statsTab() const { return statsTab_; }
  const std::shared_ptr<HeroSkillsTab>& skillsTab() const { return skillsTab_; }
  const std::shared_ptr<HeroProfileDeckList>& deckList() const { return deckList_; }
  const std::shared_ptr<PagingGridPanel>& career() const { return career_; }
  const std::vector<std::shared_ptr<CareerStat>>& careerStats() const { return careerStats_; }
  const std::vector<std::shared_ptr<AchievementButton>>& achievements() const { return achievements_; }
  // Returns a std::string, so == against one of the tab constants compares the text; comparing two
  // of the constants with each other would compare pointers.
  std::string selectedTab() const;

  void stash();
  void salvage();

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::vector<Rpc::Config> loadingCalls();
  std::vector<std::string> pictures() const;
  void loaded();
  std::shared_ptr<Component> buildHeroTab();
  std::shared_ptr<Component> buildDeckTab();
  std::shared_ptr<Component> buildCareerTab();
  Params backParams() const;
  void reopen(const std::string& tab);
  void queueDeckTips();
  void showAchievement(AchievementButton& tile);

  int heroId_ = 0;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<User> owner_;
  // Starts false, so a hero does not count as the viewer's own until that has been established.
  bool isMine_ = false;
  std::string tab_;
  // These four start as empty arrays rather than null values, so walking them before any rows
  // arrive finds none.
  Json decks_ = Json::array();
  Json achievementRows_ = Json::array();
  Json careerRows_ = Json::array();
  Json statRows_ = Json::array();
  int deckPrice_ = 0;
  bool heroTipsShown_ = false, deckTipsShown_ = false;
  std::shared_ptr<TabbedWindow> tabs_;
  std::shared_ptr<HeroProfileHero> heroPanel_;
  std::shared_ptr<HeroStatsTab> statsTab_;
  std::shared_ptr<HeroSkillsTab> skillsTab_;
  std::shared_ptr<HeroProfileDeckList> deckList_;
  std::shared_ptr<PagingGridPanel> career_;
  std::shared_ptr<Button> stashButton_, salvageButton_;
  std::vector<std::shared_ptr<CareerStat>> careerStats_;
  std::vector<std::shared_ptr<AchievementButton>> achievements_;
  // Members are destroyed in reverse order of declaration, so being last this one goes first,
  // while the hero, rows and widgets above still exist. Keep it at the end.
  ProfileLoading loading_;
};

}  // namespace qv
