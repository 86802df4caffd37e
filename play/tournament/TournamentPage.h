#pragma once

#include <cstdint>
#include <memory>

#include "core/section/PageNames.h"
#include "play/common/HeroActionPage.h"

namespace qv {

class GameEvent;
class LoadingPanel;
class TabPanel;
class Tournament;
class TutorialPopup;

// The tournament of the chosen hero ("TournamentPage"): its picture (which opens the brackets),
// description and rules, the players joined in the header, the news and the tournament chat in
// tabs, and join or leave, enter, brackets and back. While shown it holds the status subscription;
// a match call lights and blinks enter, a disqualification puts it out.
class TournamentPage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kTournamentPage;
  static constexpr int kChatHistoryLines = 50;
  static constexpr const char* kTutorialPicture = "/data/tutorial/tournament_call_window.jpg";

  explicit TournamentPage(const Config& config);

  const std::shared_ptr<Button>& joinButton() const { return join_; }
  const std::shared_ptr<Button>& enterButton() const { return enter_; }
  const std::shared_ptr<Button>& bracketsButton() const { return brackets_; }
  const std::shared_ptr<Tournament>& currentTournament() const { return tournament_; }
  const std::shared_ptr<LoadingPanel>& pictureHolder() const { return picture_; }
  const std::shared_ptr<LoadingPanel>& descriptionHolder() const { return description_; }
  const std::shared_ptr<TabPanel>& tabs() const { return tabs_; }
  int playerCount() const { return playerCount_; }
  const std::shared_ptr<TutorialPopup>& startTip() const { return startTip_; }
  // The date text of a tournament time, as the page writes it.
  static std::string dateText(std::int64_t unixSeconds);
  void destroy() override;

 protected:
  std::string title() const override;
  std::shared_ptr<Component> buildCentre() override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;
  void opened() override;
  void heroChanged(const std::shared_ptr<Hero>& hero) override;

 private:
  void loadTournament(const std::shared_ptr<Hero>& hero);
  void tournamentLoaded(int heroId, const Json& data);
  void tournamentFailed(int heroId);
  void showDescription();
  void showPicture();
  void setUpJoin();
  void joinOrLeave();
  void statusUpdated(GameEvent& event);
  void refreshHeader();
  void matchCalled();
  void disqualified();
  void openBrackets();
  int selectedHeroId() const;
  bool waitForOpenTip();
  void closeStartTip();

  std::shared_ptr<Tournament> tournament_;
  int loadingHeroId_ = 0;  // the hero whose tournament was asked for last
  int playerCount_ = 0;
  std::int64_t matchTime_ = 0;
  bool startTipShown_ = false;
  bool waitingForTip_ = false;
  std::shared_ptr<TutorialPopup> startTip_;
  std::shared_ptr<Button> join_, enter_, brackets_;
  std::shared_ptr<LoadingPanel> picture_, description_;
  std::shared_ptr<TabPanel> tabs_;
  bool subscribed_ = false;
};

}  // namespace qv
