#pragma once

#include <string>

namespace qv {

// Starts a training battle against the server's AI for the battle manager's hero; the battle's
// finder returns to the page named. The AI's character is the first the server lists and the
// difficulty the easiest until the training dialog lets the player choose them.
class TrainingGameStarter {
 public:
  struct Config {
    std::string returnToPageName;  // empty: the finder's own
  };
  static constexpr const char* kDefaultDifficulty = "easy";

  explicit TrainingGameStarter(Config config) : config_(std::move(config)) {}
  void start();

 private:
  Config config_;
};

}  // namespace qv
