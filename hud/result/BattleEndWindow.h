#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/manager/BattleViews.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class AlertWindow;
class GridPanel;
class MovieClip;
class ProgressWindow;

// The plain result window: the result's heading over the battle's statistics grid, and OK, which
// tells the server no reward is taken. The windows that save a reward build on it: they choose
// `reward()`, and saving shows a wait box whose overlay covers the window, so only one save goes
// out at a time. A save that fails says so and leaves the window up for another try. However
// the window finishes, its closing runs the battle manager's leave step.
class BattleEndWindow : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    ResultWindowConfig result;
    std::string skin;  // none: the class's own
  };

  static constexpr const char* kClassName = "BattleEndWindow";
  static constexpr const char* kSkin = "BattleEndWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading", "okButton", "statsRegion"};
  static constexpr const char* kSaveProcedure = "play.saveReward";
  static constexpr const char* kSkipProcedure = "play.noReward";
  // The choices after a failed save.
  static constexpr const char* kRetryKey = "battle_end_window_retry";
  static constexpr const char* kLeaveKey = "battle_end_window_leave_without_reward";
  static constexpr const char* kPlaylist = "battle_sounds";

  static std::shared_ptr<BattleEndWindow> create(const ResultWindowConfig& config);
  ~BattleEndWindow() override;

  const ResultWindowConfig& result() const { return result_; }
  const Json& stats() const { return result_.stats; }
  // The reward sent with the save: "receiveGold", "receiveExp" or null.
  const Json& reward() const { return reward_; }
  // From the moment a save is asked for until its answer.
  bool saving() const { return saving_; }
  bool finished() const { return finished_; }
  // The score text of the choice windows; none in the others.
  const std::optional<std::string>& scoreText() const { return score_; }
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  const std::shared_ptr<GridPanel>& statsGrid() const { return statsGrid_; }
  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }

  void doSize() override;
  void render() override;

 protected:
  BattleEndWindow() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;

  // The construction steps, in order.
  virtual void init();
  virtual void initCommon();
  virtual void initStatsGrid();
  virtual void playSounds();
  void fitToContent();

  // Sends "play.noReward" and finishes at once.
  void onSkipSave();
  // Shows the wait box; the save goes out once it has opened. Nothing while a save runs.
  void startSave(const Json& reward);
  virtual void onStartSave();
  virtual void onDoneSave(const Json& data);
  virtual void onFailSave();
  // Stops the music, fires "ok" with the window's params, closes the wait box and the window.
  virtual void onOk();

  // Labels the skin's OK button and runs the handler on its clicks.
  void bindOk(const std::string& path, std::function<void(BattleEndWindow&)> handler);
  // Runs the handler on clicks of the skin's part at the path, while no save runs.
  void bindClick(const std::string& path, std::function<void(BattleEndWindow&)> handler);
  void setScoreText(std::string text) { score_ = std::move(text); }
  // The language text of the key with one argument.
  static std::string formatText(const std::string& key, const Json& argument);
  static int wholeNumber(const Json& stats, const std::string& key);

 private:
  ResultWindowConfig result_;
  std::string skinName_;
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<GridPanel> statsGrid_;
  int statRows_ = 0;
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<AlertWindow> saveFailedBox_;
  Json reward_ = nullptr;
  std::optional<std::string> score_;
  bool saving_ = false;
  bool finished_ = false;
  std::vector<Subscription> bindings_;
};

}  // namespace qv
