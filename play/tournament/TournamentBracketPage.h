#pragma once

#include <memory>
#include <vector>

#include "core/section/PageNames.h"
#include "platform/value/Json.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Component;
class ProgressWindow;
class Tournament;
class TabbedWindow;
class TabPanel;

// A tournament by level category ("TournamentBracketPage", parameters {tournament}): a full-screen
// window of three tabs: the rewards of each category, the brackets of each (before the start the
// category's players, after it its matches, or on a desktop the bracket drawing), and every player
// in pages of 50. Started categories without matches are left out; a finished tournament shows no
// rewards of a category without winners.
class TournamentBracketPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kTournamentBracketPage;
  static constexpr int kPlayersPageSize = 50;

  explicit TournamentBracketPage(const Config& config);

  void displayPage() override;
  void destroy() override;

  const std::shared_ptr<Tournament>& tournament() const { return tournament_; }
  const std::shared_ptr<TabbedWindow>& tabs() const { return window_; }
  const std::shared_ptr<TabPanel>& rewardTabs() const { return rewardTabs_; }
  const std::shared_ptr<TabPanel>& bracketTabs() const { return bracketTabs_; }
  // The category tabs a category list gives: {id, label, selected} of the bracket and reward tabs.
  struct CategoryTab {
    std::string id;
    std::string label;
    bool selected = false;
    Json category;
  };
  struct CategoryTabs {
    std::vector<CategoryTab> brackets, rewards;
  };
  static CategoryTabs categoryTabs(const Json& categories, bool started, bool finished);

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::shared_ptr<Component> withHeader(const std::string& title, std::shared_ptr<Component> content);
  std::shared_ptr<Component> bracketContent(const Json& category);
  std::shared_ptr<Component> rewardContent(const Json& category);
  std::shared_ptr<Component> playersContent();
  void closeProgress();

  std::shared_ptr<Tournament> tournament_;
  Json categories_ = Json::array();
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<TabbedWindow> window_;
  std::shared_ptr<TabPanel> rewardTabs_, bracketTabs_;
};

}  // namespace qv
