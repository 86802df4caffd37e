#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Hero;
class LoadingPanel;
class ProgressWindow;
class RpcPool;
class TabPanel;
class TournamentFinder;
class TournamentOpponentPreloader;

// The wait for the called tournament match ("TournamentGamePage"): the opponent and the player's
// heroes are loaded first; then the waiting panel (time waited, the opponent's online state) beside
// the tournament chat, the matches of the level category (every 30 s) and the news, and the search
// starts. A found game shows the opponent's avatar and locks leave; without an opponent the page
// warns and goes back to the tournament.
class TournamentGamePage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kTournamentGamePage;
  static constexpr int kMatchesPollSeconds = 30;
  static constexpr int kChatHistoryLines = 50;

  explicit TournamentGamePage(const Config& config) : PlayPageBase(config) {}

  void displayPage() override;
  void destroy() override;

  const std::shared_ptr<Button>& leaveButton() const { return leave_; }
  const std::shared_ptr<Hero>& opponent() const { return opponent_; }
  const std::shared_ptr<LoadingPanel>& waitingArea() const { return waiting_; }
  const std::shared_ptr<TournamentOpponentPreloader>& waitingPanel() const { return preloader_; }
  const std::shared_ptr<TabPanel>& tabs() const { return tabs_; }
  bool showsOpponent() const { return showsOpponent_; }

 protected:
  std::shared_ptr<Component> buildContent() override;
  void opened() override;

 private:
  static std::shared_ptr<TournamentFinder> finder();
  void batchEnded();
  void gameFound();

  std::shared_ptr<RpcPool> batch_;
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<Hero> opponent_;
  std::shared_ptr<Button> leave_;
  std::shared_ptr<LoadingPanel> waiting_;
  std::shared_ptr<TournamentOpponentPreloader> preloader_;
  std::shared_ptr<TabPanel> tabs_;
  bool built_ = false;
  bool showsOpponent_ = false;
};

}  // namespace qv
