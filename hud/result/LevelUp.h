#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/result/NoticeWindow.h"
#include "hud/result/StatPointFields.h"
#include "platform/value/Json.h"
#include "ui/layout/Layout.h"

namespace qv {

class Hero;
class HeroStat;
class IncrementField;
class ProgressWindow;

// The level-up window: the new level and the hero's stat points, spent on the spot on spinner
// rows (one per stat definition, asked of the server at the first render) by the stat-point
// rule, and saved with "hero.updateHeroStatPoints". It stacks above the result windows; OK closes
// it only once the save succeeded, a failed save leaves the player's choices for another try.
class LevelUp : public NoticeWindow {
 public:
  struct Config : ModalWindow::Config {
    Json stats;                  // the push's data
    std::shared_ptr<Hero> hero;  // none: the battle manager's
  };

  static constexpr const char* kSkin = "LevelUp";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"ok", "region", "levelUpLabel", "level", "stat_points"};
  static constexpr const char* kStatsProcedure = "hero.getHeroStats";
  static constexpr const char* kSaveProcedure = "hero.updateHeroStatPoints";
  static constexpr double kRowGap = 10;
  static constexpr double kMinRowGap = 2;

  static std::shared_ptr<LevelUp> create(const Config& config);
  static std::shared_ptr<LevelUp> open(const Json& stats);

  std::int32_t remainPoints() const { return remainPoints_; }
  const std::vector<std::shared_ptr<HeroStat>>& statsData() const { return fields_.statsData(); }
  const std::vector<std::shared_ptr<IncrementField>>& statsItems() const { return fields_.statsItems(); }
  bool saving() const { return saving_; }
  // What the save sends now.
  Json saveParams() const;

  // Asks for the stat definitions first and renders once they came (or failed).
  void render() override;
  void save();

 protected:
  LevelUp() = default;
  void configure(const Config& config);
  int baseZIndex() const override;
  void onOk() override { save(); }
  void teardown() override;

 private:
  void loaded(const Json& rows);
  void recompute();
  void fitRows(const Layout::Items& rows) const;
  double rowGap(const Layout::Items& rows) const;
  double currentValue(const std::string& code) const;
  void saved(const Json& data);
  void saveFailed();

  Json stats_;
  std::shared_ptr<Hero> hero_;
  std::int32_t remainPoints_ = 0;
  StatPointFields fields_{{.current = [this](const std::string& code) { return currentValue(code); },
                           .changed =
                               [this] {
                                 if (!destroyed()) recompute();
                               }}};
  std::shared_ptr<ProgressWindow> progressWindow_;
  bool requested_ = false;
  bool loaded_ = false;
  bool saving_ = false;
};

}  // namespace qv
