/*
 * Shows an amount of gold or credits, with the type deciding both the skin's frame and the
 * language key of the description. open() builds and lays out the window in one call, while
 * create() leaves the layout to the caller.
 */
#include "hud/result/RewardWindow.h"

#include "assets/sound/SoundAssets.h"
#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<RewardWindow> RewardWindow::create(const Config& config) {
  return make<RewardWindow>(config);
}

std::shared_ptr<RewardWindow> RewardWindow::open(int amount, const std::string& type) {
  Config config;
  config.amount = amount;
  config.type = type;
  auto window = create(config);
  window->doLayout();
  return window;
}

std::string RewardWindow::descriptionKey(const std::string& type, bool heroSelected) {
  // Gold without a hero gives "gold_reward_window_description_multiple"; credits give
  // "credits_reward_window_description" either way.
  if (type == kGold && !heroSelected) return "gold_reward_window_description_multiple";
  return type + "_reward_window_description";
}

int RewardWindow::baseZIndex() const {
  return ZOrder::PROMPT;
}

void RewardWindow::configure(const Config& config) {
  NoticeWindow::configure(config, kSkin);
  amount_ = config.amount;
  type_ = config.type.empty() ? kGold : config.type;
  // Any type but credits gets frame 1. The frame is set before the heading and description are
  // looked up, so they are those of the frame shown.
  skin()->gotoAndStop(type_ == kCredits ? 2 : 1);
  label("heading", "gold_reward_window_heading", true);
  if (auto description = part<TextField>("description")) {
    // A missing manager counts as no hero chosen.
    auto manager = AppManager::managers().get<GameManager>();
    ClipUtil::applyTextLabel(*description, descriptionKey(type_, manager && manager->hero()),
                             ClipTextOptions{.letterSpacing = 0.7, .chunks = {amount_}});
  }
  soundAfterRender(SoundAssets::REWARD);
}

}  // namespace qv
