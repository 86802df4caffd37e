#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/section/PageNames.h"
#include "platform/event/Subscription.h"
#include "play/common/HeroActionPage.h"

namespace qv {

class BeastAvatarPanel;
class GameEvent;
class GameFinder;
class Hero;
class LoadingPanel;
class ProgressField;
class ProgressWindow;
class RpcEvent;
class TextPanel;
struct BeastStatus;

// The beast the players fight together ("SlayTheBeastPage"): its avatar, a health bar that follows
// the status pushes (full at 1000 of 1000 until the first one), its state in the header and in a
// description panel, the hero selector, and fight, details, statistics and back. The page holds
// the status subscription while it lives; a new beast is asked for when a dead one comes back.
class SlayTheBeastPage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kSlayTheBeastPage;
  static constexpr const char* kGetBeast = "play.slayTheBeast:getBeast";
  static constexpr int kFullBar = 1000;

  explicit SlayTheBeastPage(const Config& config);
  ~SlayTheBeastPage() override;

  void displayPage() override;
  void destroy() override;

  const std::shared_ptr<Button>& fightButton() const { return fight_; }
  const std::shared_ptr<Button>& detailsButton() const { return details_; }
  const std::shared_ptr<Button>& statisticsButton() const { return statistics_; }
  const std::shared_ptr<ProgressField>& healthBar() const { return bar_; }
  const std::shared_ptr<LoadingPanel>& beastHolder() const { return holder_; }
  const std::shared_ptr<TextPanel>& descriptionPanel() const { return description_; }
  const std::shared_ptr<BeastAvatarPanel>& beastAvatar() const { return beastAvatar_; }
  const std::shared_ptr<Hero>& beast() const { return opponent_; }
  const std::shared_ptr<ProgressWindow>& fightProgress() const { return progress_; }
  // -1 before the first status push, then 0 (alive) or 1 (dead).
  int wasDead() const { return wasDead_; }
  bool beastDead() const { return wasDead_ == 1; }

 protected:
  std::string title() const override;
  std::shared_ptr<Component> buildCentre() override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;
  bool headerAcross() const override { return true; }

 private:
  void onStatusUpdate(const BeastStatus& status);
  void loadBeast();
  void onBeastLoaded(RpcEvent& event);
  void onBeastImagesLoaded();
  void onDetails();
  void onFight();
  void onFoundGame();
  void onNotFoundGame();
  void endFightAttempt();
  void closeProgress();
  void setHeaderDescription(const std::string& text);
  // Runs the step on this page unless it has gone.
  template <class Step>
  auto guarded(Step step);

  std::shared_ptr<Hero> opponent_;
  int wasDead_ = -1;
  std::weak_ptr<GameFinder> finder_;
  std::vector<Subscription> finderListeners_;
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<BeastAvatarPanel> beastAvatar_;
  std::shared_ptr<LoadingPanel> holder_;
  std::shared_ptr<ProgressField> bar_;
  std::shared_ptr<TextPanel> description_;
  std::shared_ptr<Button> fight_, details_, statistics_;
  bool subscribed_ = false;
};

}  // namespace qv
