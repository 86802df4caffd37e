#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MovieClip;
class RpcStore;
class TextField;
class Timer;

// The wait for the called match's opponent: the time waited, counted each second as mm:ss, and the
// opponent's online state, asked of "chat:playerInfo" at once and 5 s after each reply.
class TournamentOpponentPreloader : public Panel {
 public:
  static constexpr const char* kSkin = "TournamentOpponentPreloader";
  static constexpr int kStatusPollSeconds = 5;
  static constexpr double kTickMs = 1000;
  static constexpr double kDrawnHeight = 150;  // the skin's own height

  struct Config : Panel::Config {
    std::shared_ptr<Hero> opponent;
  };

  static std::shared_ptr<TournamentOpponentPreloader> create(const Config& config);
  ~TournamentOpponentPreloader() override;

  // "mm:ss" with at least two digits each: 65 s read 01:05, 600 minutes 600:00.
  static std::string elapsedText(int seconds);
  // The status line of a "chat:playerInfo" reply.
  static std::string statusText(const Json& reply);

  int elapsedSeconds() const { return elapsedSeconds_; }
  std::string timerText() const;
  std::string statusShown() const;
  const std::shared_ptr<RpcStore>& statusStore() const { return store_; }
  void doSize() override;
  void render() override;

 protected:
  TournamentOpponentPreloader() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void tick();

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<TextField> timer_, status_;
  std::shared_ptr<Hero> opponent_;
  std::unique_ptr<Timer> ticker_;
  std::shared_ptr<RpcStore> store_;
  std::vector<Subscription> subscriptions_;
  int elapsedSeconds_ = 0;
  bool started_ = false;
};

}  // namespace qv
