#pragma once

#include <memory>
#include <string>

#include "game/manager/BattleViews.h"
#include "ui/boxes/AlertWindow.h"

namespace qv {

// The plain result window: the header of the result over the battle's statistics, and OK, which
// tells the server no reward is taken. Closing it, however it closes, runs the battle manager's
// leave step. The statistics table and the battle music join it with the battle HUD.
class BattleEndWindow : public AlertWindow {
 public:
  static constexpr const char* kClassName = "BattleEndWindow";
  struct Config : AlertWindow::Config {
    ResultWindowConfig result;
  };

  static std::shared_ptr<BattleEndWindow> create(const ResultWindowConfig& config);
  const ResultWindowConfig& result() const { return result_; }

 protected:
  BattleEndWindow() = default;
  void configure(const Config& config);
  virtual void takeReward(const std::string& reward);

  ResultWindowConfig result_;
};

// The result windows that offer a reward: gold (OK) or experience (Cancel), saved by remote call,
// after which the hero takes the reply's values.
class VictoryWindow : public BattleEndWindow {
 public:
  static constexpr const char* kClassName = "VictoryWindow";
  static std::shared_ptr<VictoryWindow> create(const ResultWindowConfig& config);

 protected:
  VictoryWindow() = default;
  void takeReward(const std::string& reward) override;
};

class DefeatWindow : public VictoryWindow {
 public:
  static constexpr const char* kClassName = "DefeatWindow";
  static std::shared_ptr<DefeatWindow> create(const ResultWindowConfig& config);

 protected:
  DefeatWindow() = default;
};

}  // namespace qv
