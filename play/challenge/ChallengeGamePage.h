#pragma once

#include <memory>
#include <string>

#include "core/section/PageNames.h"
#include "play/common/PlayPageBase.h"

namespace qv {

class Button;
class ChallengeFinder;
class Hero;
class HeroChooser;
class LoadingPanel;

// A friendly battle between two named players ("ChallengeGamePage"), the same page on both
// sides: the challenger's opening sends the challenge, the challenged side opens it after
// accepting. Each side picks a hero (every pick is reported to the other), sees the other's,
// may chat with the opponent and declares itself ready; the finder counts down once the server
// has found the game. Leaving before a game was found withdraws the challenge.
class ChallengeGamePage : public PlayPageBase {
 public:
  static constexpr const char* kName = PageNames::kChallengeGamePage;

  explicit ChallengeGamePage(const Config& config);

  const std::shared_ptr<ChallengeFinder>& finder() const { return finder_; }
  const std::shared_ptr<HeroChooser>& heroChooser() const { return heroChooser_; }
  const std::shared_ptr<LoadingPanel>& opponentHolder() const { return opponentHolder_; }
  const std::shared_ptr<Button>& readyButton() const { return ready_; }
  const std::shared_ptr<Button>& chatButton() const { return chat_; }
  const std::shared_ptr<Button>& stopButton() const { return stop_; }
  // The opponent's hero the page shows; none before the first is known.
  const std::shared_ptr<Hero>& opponent() const { return opponent_; }
  void destroy() override;

 protected:
  std::shared_ptr<Component> buildContent() override;
  void opened() override;

 private:
  std::shared_ptr<Component> opponentHeader() const;
  void listenToFinder();
  void declareReady();
  // Shows the hero once its pictures are in; a found game then tells the loader the player's
  // side is ready. The hero held when the pictures arrive is the one shown.
  void showOpponent(std::shared_ptr<Hero> hero, bool found);
  void opponentPicturesLoaded(bool found);

  int opponentUserId_ = 0;
  std::string opponentUserName_;
  bool accepted_ = false;
  std::shared_ptr<ChallengeFinder> finder_;
  std::shared_ptr<HeroChooser> heroChooser_;
  std::shared_ptr<LoadingPanel> opponentHolder_;
  std::shared_ptr<Button> ready_;
  std::shared_ptr<Button> chat_;
  std::shared_ptr<Button> stop_;
  // Shared with the finder or the battle manager once either has made it: holding it never
  // ends another owner's use.
  std::shared_ptr<Hero> opponent_;
};

}  // namespace qv
