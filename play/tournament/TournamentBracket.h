#pragma once

#include <memory>

namespace qv {

class DisplayObjectContainer;
class Hero;
class MovieClip;
class TournamentBracketHero;

// A match box of the bracket drawing: both heroes (the one behind dimmed, and any disqualified),
// their wins, the disqualification marks and the match's state (playing, waiting or finished).
class TournamentBracket {
 public:
  static constexpr const char* kSkin = "TournamentBracket";

  struct Side {
    int wins = 0;
    bool disqualify = false;
  };
  struct Config {
    double x = 0, y = 0;
    bool finished = false, playing = false;
    std::shared_ptr<Hero> hero1, hero2;
    Side hero1options, hero2options;
  };

  explicit TournamentBracket(const Config& config);
  ~TournamentBracket();
  TournamentBracket(const TournamentBracket&) = delete;
  TournamentBracket& operator=(const TournamentBracket&) = delete;

  // Whether a side's box is dimmed, by the two sides' wins and disqualifications.
  static bool dimmed(const Side& side, const Side& other);

  void renderTo(DisplayObjectContainer& container);
  double height() const;
  const std::shared_ptr<MovieClip>& mc() const { return mc_; }
  const std::unique_ptr<TournamentBracketHero>& box1() const { return box1_; }
  const std::unique_ptr<TournamentBracketHero>& box2() const { return box2_; }
  void destroy();

 private:
  double x_, y_;
  std::shared_ptr<MovieClip> mc_;
  std::unique_ptr<TournamentBracketHero> box1_, box2_;
};

}  // namespace qv
