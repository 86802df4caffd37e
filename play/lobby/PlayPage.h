/*
 * Declares the lobby page on top of the shared play-page frame, which calls buildContent() to fill
 * the window and opened() when it is on screen. The members are filled by buildContent() and kept
 * because later steps reach back to them: replies update the header, hero changes the bonus, and
 * opened() starts the loading. The accessors hand out those same pointers, which are null until
 * the content is built.
 */
#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Button;
class DailyBonusPanel;
class GridPanel;
class HeroChooser;
class Hero;
class RpcStore;
class TabPanel;
class WindowHeader;

// The multiplayer lobby ("PlayPage"): the hero selector, the players online (polled every 10 s
// after each reply, stopped on a failure), the chosen hero's daily bonus and the ranked,
// beast, tournament and single-play entries.
class PlayPage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kPlayPage;
  static constexpr int kPollSeconds = 10;
  static constexpr double kBonusStripWidth = 85;
  static constexpr int kChatHistoryLines = 50;
  static constexpr const char* kLobbyChat = "@lobby";

  explicit PlayPage(const Config& config) : PlayPageBase(config) {}

  const std::shared_ptr<HeroChooser>& heroChooser() const { return heroChooser_; }
  // Null again after destroy(), which gives up the store.
  const std::shared_ptr<RpcStore>& onlineStore() const { return store_; }
  const std::shared_ptr<GridPanel>& onlineGrid() const { return grid_; }
  // Stays null on low-resolution devices, so callers must check it.
  const std::shared_ptr<DailyBonusPanel>& bonus() const { return bonus_; }
  const std::shared_ptr<TabPanel>& tabs() const { return tabs_; }
  const std::shared_ptr<WindowHeader>& pageHeader() const { return header_; }
  const std::shared_ptr<Button>& rankedButton() const { return ranked_; }
  const std::shared_ptr<Button>& tournamentButton() const { return tournament_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;
  void opened() override;

 private:
  std::shared_ptr<Component> buildOnlineGrid();
  std::shared_ptr<Component> buildChatTab();
  void onlineReceived(int count);
  void heroChanged(const std::shared_ptr<Hero>& hero);
  void openQuickGame();
  void openSinglePlay();

  std::shared_ptr<HeroChooser> heroChooser_;
  std::shared_ptr<RpcStore> store_;
  std::shared_ptr<GridPanel> grid_;
  std::shared_ptr<DailyBonusPanel> bonus_;
  std::shared_ptr<TabPanel> tabs_;
  std::shared_ptr<WindowHeader> header_;
  std::shared_ptr<Button> ranked_;
  // Carries two effects, started by position: 0 is the blink, 1 the tint.
  std::shared_ptr<Button> tournament_;
};

}  // namespace qv
