/*
 * Builds the notice around one quest record, either handed in ready or made here from server data,
 * and holds it until teardown. configure() settles the record first and then fills the skin from
 * it, so the name, rewards and closing text share one source. OK passes the record on to the
 * listeners, and teardown() destroys it only when this window made it from data with an id.
 */
#include "hud/result/QuestCompleteWindow.h"

#include "core/app/AppManager.h"
#include "core/build/SocialSharingProvider.h"
#include "core/lang/LanguageTable.h"
#include "game/campaign/Quest.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<QuestCompleteWindow> QuestCompleteWindow::create(const Config& config) {
  return make<QuestCompleteWindow>(config);
}

std::shared_ptr<QuestCompleteWindow> QuestCompleteWindow::open(const Json& params,
                                                               const std::shared_ptr<Hero>& hero) {
  Config config;
  config.params = params;
  config.hero = hero;
  auto window = create(config);
  window->doLayout();
  return window;
}

void QuestCompleteWindow::configure(const Config& config) {
  NoticeWindow::configure(config, kSkin);
  hero_ = config.hero;
  if (config.quest) {
    quest_ = config.quest;
  } else {
    // Params that are not an object count as an empty one: a record is still made, but without an
    // id teardown only lets go of the pointer.
    const Json data = config.params.is_object() ? config.params : Json::object();
    quest_ = std::make_shared<Quest>(data);
    ownsQuest_ = data.contains("id");
  }
  if (auto bullet = part<MovieClip>("bullet")) bullet->gotoAndStop(1);
  label("windowHeading", "campaign_quest_complete_window", true);
  show("heading", quest_->name, true);
  showReward("gold", "gold.receiveGold", quest_->reward_gold, "campaign_gold_reward_icon");
  showReward("exp", "exp.receiveExp", quest_->reward_exp, "campaign_exp_reward_icon");
  describe(LanguageTable::format(quest_->complete_description, {hero_ ? hero_->name : std::string()}));
}

void QuestCompleteWindow::showReward(const std::string& path, const std::string& text, int amount,
                                     const std::string& tip) {
  auto block = part(path);
  if (!block) return;
  // 0 hides the whole block and skips the tooltip; any other amount, even a negative one, is
  // shown.
  if (amount == 0) {
    SkinParts::setPresent(skin(), path, false);
    return;
  }
  show(text, std::to_string(amount));
  UiContext::current().addToolTip(block, tip);
}

void QuestCompleteWindow::onOk() {
  // The local copy keeps the pointer valid even if a listener or the base tears the window down
  // and quest_ is reset.
  auto quest = quest_;
  if (auto sharing = AppManager::managers().get<SocialSharingProvider>()) sharing->shareCompleteQuest(*quest);
  callbackManager().execute("ok", {Value(quest)});
  NoticeWindow::onOk();
}

void QuestCompleteWindow::teardown() {
  if (ownsQuest_ && quest_) quest_->destroy();
  quest_.reset();
  hero_.reset();
  NoticeWindow::teardown();
}

}  // namespace qv
