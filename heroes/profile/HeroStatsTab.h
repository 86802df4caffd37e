#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hud/result/StatPointFields.h"
#include "platform/value/Json.h"

namespace qv {

class Button;
class Component;
class Control;
class Hero;
class ProgressWindow;
class WindowHeader;

// The hero profile's stats tab: a field per stat definition. Another player's hero shows its
// values; the owner spends the hero's stat points by the level-up window's rule (the points
// left stand in the header), saves them with Done and buys a reset of the stats.
class HeroStatsTab : public std::enable_shared_from_this<HeroStatsTab> {
 public:
  static constexpr const char* kSaveProcedure = "hero.updateHeroStatPoints";
  static constexpr double kFieldWidth = 220;
  static constexpr double kFieldGap = 12;

  struct Config {
    std::shared_ptr<Hero> hero;
    bool mine = false;
    Json stats;                   // the stat definitions, in the server's order
    std::function<void()> reset;  // after a reset was bought
  };

  explicit HeroStatsTab(Config config);
  ~HeroStatsTab();

  std::shared_ptr<Component> build();
  std::int32_t remainPoints() const { return remainPoints_; }
  const StatPointFields& fields() const { return fields_; }
  const std::vector<std::shared_ptr<Control>>& readOnly() const { return readOnly_; }
  const std::shared_ptr<Button>& doneButton() const { return done_; }
  const std::shared_ptr<Button>& resetButton() const { return reset_; }
  bool saved() const { return saved_; }

  void save();
  void buyReset();
  void close();

 private:
  void recompute();
  std::string pointsLine() const;
  void saveAnswered(bool success, const Json& data);
  double current(const std::string& code) const;

  Config config_;
  StatPointFields fields_;
  std::int32_t remainPoints_ = 0;
  std::vector<std::shared_ptr<Control>> readOnly_;
  std::shared_ptr<WindowHeader> header_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Button> reset_;
  std::shared_ptr<ProgressWindow> saving_;
  bool saved_ = false;
  bool closed_ = false;
};

}  // namespace qv
