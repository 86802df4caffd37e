#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heroes/profile/ProfileLoading.h"
#include "ui/window/WindowPage.h"

namespace qv {

class AddHeroButton;
class Button;
class Component;
class GridPanel;
class Hero;
class PlayerProfileHero;
class ProgressWindow;
class RpcStore;
class TabbedWindow;
class User;

// One player's profile ("PlayerProfile"): the signed-in player's without parameters, another's
// with a userId or a user record. The player tab shows the heroes as tiles; on the own profile a
// tile adds a hero (free, or for a bought slot) and each hero tile can archive its hero, on
// another's a row of buttons befriends, messages, challenges and blocks. The friends' heroes and
// the challenges are grids loaded the first time their tab shows.
class PlayerProfile : public WindowPage {
 public:
  static constexpr const char* kName = "PlayerProfile";
  static constexpr const char* kPlayerTab = "player";
  static constexpr const char* kFriendsTab = "friends";
  static constexpr const char* kChallengesTab = "challenges";
  static constexpr const char* kChallengeProcedure = "chat.sendChallenge";
  static constexpr double kTileWidth = 235;
  static constexpr double kTileHeight = 375;
  static constexpr double kTileGap = 10;

  explicit PlayerProfile(const Config& config);
  ~PlayerProfile() override;

  void displayPage() override;
  void destroy() override;

  int userId() const { return userId_; }
  bool own() const { return own_; }
  const std::shared_ptr<User>& user() const { return user_; }
  const std::vector<std::shared_ptr<Hero>>& heroes() const { return heroes_; }
  const std::vector<std::shared_ptr<PlayerProfileHero>>& tiles() const { return tiles_; }
  const std::shared_ptr<AddHeroButton>& addHero() const { return addHero_; }
  int slotPrice() const { return slotPrice_; }
  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  std::shared_ptr<Button> button(const std::string& name) const;
  std::shared_ptr<GridPanel> grid(const std::string& tab) const;

  void addFriend();
  void sendMessage();
  void challenge();
  void toggleBlock();
  void addHeroClicked(AddHeroButton& tile);

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  struct Grid;
  std::vector<Rpc::Config> loadingCalls();
  std::vector<std::string> pictures() const;
  void heroListArrived(const Json& rows);
  std::shared_ptr<Component> buildPlayerTab();
  std::shared_ptr<Component> buildHeroTiles();
  std::shared_ptr<Component> buildButtons();
  std::shared_ptr<Component> buildGridTab(Grid& grid);
  void challengeAnswered(bool success, const Json& data, const Json& errors);
  std::string blockLabel() const;

  int userId_ = 0;
  bool own_ = false;
  std::shared_ptr<User> user_;
  std::vector<std::shared_ptr<Hero>> heroes_;
  std::vector<std::shared_ptr<PlayerProfileHero>> tiles_;
  std::shared_ptr<AddHeroButton> addHero_;
  int slotPrice_ = 0;
  std::vector<std::pair<std::string, std::shared_ptr<Button>>> buttons_;
  std::vector<std::shared_ptr<Grid>> grids_;
  std::shared_ptr<TabbedWindow> tabs_;
  std::shared_ptr<ProgressWindow> challengeBox_;
  ProfileLoading loading_;
};

}  // namespace qv
