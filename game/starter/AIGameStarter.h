#pragma once

#include <memory>
#include <string>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Params.h"

namespace qv {

class GameFinder;
class GameFinderEvent;
class GameManager;
class ProgressWindow;

// The common flow of a game against the server's AI: a wait box, the finder made current, the
// request, then, once the game is found, both heroes' avatar pictures loaded in one batch before
// the finder declares the player's side ready to the pre-battle loader. A start lives as long
// as its finder hears it (the battle manager owns the finder), so it never outlives an abandoned
// search.
class AIGameStarter : public std::enable_shared_from_this<AIGameStarter> {
 public:
  static constexpr const char* kWaitHeading = "play_page_starting_progress";

  virtual ~AIGameStarter();

  const std::shared_ptr<ProgressWindow>& progress() const { return progress_; }
  std::shared_ptr<GameFinder> finder() const { return finder_.lock(); }

 protected:
  AIGameStarter() = default;

  // The wait box, shown at once; it closes itself when the connection drops.
  void aiPreloader();
  // Makes the finder current; false (and the wait box closed) when there is none.
  bool install(std::shared_ptr<GameFinder> finder);
  // Listens for the found game and asks for it; with holdSelf the finder's listener keeps the
  // starter alive.
  void listenAndFind(const Params& params, bool holdSelf = true);
  virtual void onFoundGame(GameFinderEvent& event);
  virtual void opponentAvatarLoadComplete();
  // Whether the finder and the wait box are dropped once the battle is on its way.
  virtual bool forgetsWhenReady() const { return true; }
  void closeProgress();
  std::shared_ptr<GameManager> gameManager() const;

  std::shared_ptr<ProgressWindow> progress_;
  std::weak_ptr<GameFinder> finder_;

 private:
  Subscription found_;
  bool handled_ = false;
};

}  // namespace qv
