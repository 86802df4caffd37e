#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Button;
class Hero;
class LoadingPanel;

// The ranked search ("QuickGamePage"): starts the quick-game search for the battle hero unless
// one runs, shows the player's hero beside the opponent's place (a spinner until the opponent
// is known) and stops the search on request. Leaving the page keeps the search running; a found
// game dropped by the server starts a new search, and the page returns to its searching state.
class QuickGamePage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kQuickGamePage;

  explicit QuickGamePage(const Config& config);

  const std::shared_ptr<Button>& stopButton() const { return stop_; }
  const std::shared_ptr<LoadingPanel>& opponentHolder() const { return opponentHolder_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;

 private:
  void showOpponent(const std::shared_ptr<Hero>& opponent);
  void showSearching();

  std::shared_ptr<Button> stop_;
  std::shared_ptr<LoadingPanel> opponentHolder_;
  std::shared_ptr<Hero> opponent_;
};

}  // namespace qv
