#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class Card;
class GameManager;
class Timer;

// The pre-battle loader, one for the whole run. Both sides declare themselves ready, in either
// order: the finder once the opponent is known (ready), the battle manager on the server's start
// (load); with both the splash section opens. The splash window starts the loading: the six
// battle calls in one batch, then every picture the battle needs, then the card faces are warmed,
// while a 2 s minimum runs. The table opens at the later of the two; never after an abort.
class GameLoader : public std::enable_shared_from_this<GameLoader> {
 public:
  static constexpr double kMinimumSplashMs = 2000;
  static const std::vector<std::string>& defaultImages();

  explicit GameLoader(std::shared_ptr<GameManager> manager);
  ~GameLoader();

  void ready();
  void load();
  // A found game that never started (cancelled, refused, stopped) leaves neither side ready: the
  // next battle's splash waits for both of its own.
  void forgetReadiness() { playerReady_ = opponentReady_ = false; }
  bool playerReady() const { return playerReady_; }
  bool opponentReady() const { return opponentReady_; }

  // The splash window is built: start the minimum time and the data step.
  void startGameLoading();
  // The battle's pictures are in and the table is not open yet.
  bool doneLoading() const { return doneLoading_; }
  bool batchRunning() const { return batch_ != nullptr; }
  int loadingsStarted() const { return loadingsStarted_; }

 private:
  void handshake();
  void loadData();
  void dataLoaded(int battle, bool ok);
  void loadImages(int battle);
  void imagesLoaded(int battle);
  void openTable();
  void warmCardCaches(GameManager& battle) const;
  void abort();

  std::weak_ptr<GameManager> manager_;
  std::unique_ptr<Timer> splashTimer_;
  Subscription splashDone_;
  std::shared_ptr<void> batch_;
  Json opponentCardsCollection_ = Json::array();
  Json opponentRandomCards_ = Json::array();
  bool playerReady_ = false;
  bool opponentReady_ = false;
  bool doneLoading_ = false;
  std::string refusedReply_;  // a battle call whose reply was past its bounds, which fails the loading
  int loadingsStarted_ = 0;   // each loading is its own battle: late answers of an earlier one are dropped
};

}  // namespace qv
