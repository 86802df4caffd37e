#include "hud/result/BattleEndWindow.h"

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr const char* kGold = "receiveGold";
constexpr const char* kExperience = "receiveExp";
}  // namespace

std::shared_ptr<BattleEndWindow> BattleEndWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.okOnly = true;
  window.result = config;
  return make<BattleEndWindow>(window);
}

void BattleEndWindow::configure(const Config& given) {
  const ResultWindowConfig& config = given.result;
  result_ = config;
  AlertWindow::Config window = given;
  window.header = ClipUtil::languageText(config.headerKey);
  window.options.noClose2 = true;
  // The window's own callbacks: they never outlive it.
  window.callbacks["ok"] = {Callback([this] { takeReward(kGold); })};
  window.callbacks["cancel"] = {Callback([this] { takeReward(kExperience); })};
  window.onClose = Callback([leave = config.onClose] {
    if (leave) leave();
  });
  AlertWindow::configure(window);
}

void BattleEndWindow::takeReward(const std::string&) {
  Play::call("play.noReward", Json::object(), nullptr);
}

void VictoryWindow::takeReward(const std::string& reward) {
  Play::call("play.saveReward", {{"reward", reward}}, [](const Json& data) {
    auto manager = AppManager::managers().get<GameManager>();
    if (manager && manager->hero() && data.is_object() && data.contains("hero"))
      manager->hero()->setData(data["hero"]);
  });
}

std::shared_ptr<VictoryWindow> VictoryWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  return make<VictoryWindow>(window);
}

std::shared_ptr<DefeatWindow> DefeatWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  return make<DefeatWindow>(window);
}

}  // namespace qv
