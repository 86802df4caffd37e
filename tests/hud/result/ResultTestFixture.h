/*
 * Sets up a battle whose server pushes open real result windows, and gives tests the means to
 * find, click and answer them. The constructor puts texts, HUD, listeners, tip queue and window
 * owner in place before a test starts its battle. Notices of a level, an achievement or a quest
 * then reach NoticeOwner, which opens the real windows. Tests read the top modal window, click
 * parts by their skin path and look at the calls still unanswered.
 */
#pragma once

#include <memory>

#include "core/app/AppManager.h"
#include "game/BattleFixture.h"
#include "game/RecordingWindowOwner.h"
#include "game/tutorial/TutorialManager.h"
#include "hud/HudBattleListeners.h"
#include "hud/HudRegistration.h"
#include "hud/result/LevelUp.h"
#include "hud/result/NewAchievement.h"
#include "hud/result/QuestCompleteWindow.h"
#include "platform/display/MovieClip.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// A battle with the running client's battle HUD registered and a tip queue to look at.
class ResultTest : public BattleTest {
 protected:
  ResultTest() {
    Json texts = battleTexts();
    // Merges both tables into one object; where a key is in both, the result text wins.
    texts.update(resultTexts());
    context().setTextSource(std::make_shared<JsonTexts>(texts));
    // The context and the static current source hold the same texts, so a lookup by either way
    // finds the same string.
    TextSource::setCurrent(std::make_shared<JsonTexts>(texts));
    HudRegistration::install();
    AppManager::managers().create<HudBattleListeners>();
    AppManager::managers().set<TutorialManager>(tips);
    AppManager::managers().set<BattleWindowOwner>(std::make_shared<NoticeOwner>());
  }
  // Runs after a failed test too, so the owner set in the constructor is not left installed for
  // the next one.
  ~ResultTest() override { RecordingWindowOwner::uninstall(); }

  // The result notices the pushes owe the player, opened as the client's owner opens them.
  struct NoticeOwner : RecordingWindowOwner {
    void openLevelUp(const Json& stats) override { LevelUp::open(stats); }
    void openAchievement(const Json& params) override { NewAchievement::open(params); }
    void openQuestComplete(const Json& params, const std::shared_ptr<Hero>& hero) override {
      QuestCompleteWindow::open(params, hero);
    }
  };

  static Json resultTexts() {
    // A %s takes the value put in at run time: a fixed reward of 50 shows as "50 gold".
    return {{"battle_end_window_save_failed", "The reward could not be saved."},
            {"victory_gold_reward", "%s gold"},
            {"victory_gold_experience", "%s experience"},
            {"level_up_remain_points", "%s points left"},
            {"hero_profile_save_stats_error", "The stats could not be saved."},
            {"gold_reward_window_description", "You received %s gold."},
            {"gold_reward_window_description_multiple", "Each of your heroes received %s gold."},
            {"credits_reward_window_description", "You received %s credits."},
            {"victory_header", "Victory"},
            {"defeat_header", "Defeat"},
            {"victory_stats_labels",
             {{"turns", "Turns"}, {"damage_dealt", "Damage dealt"}, {"cards_played", "Cards played"}}},
            {"victory_grid_column_you", "%s"},
            {"victory_grid_column_opponent", "%s"},
            {"victory_reward_text", "You gained %s experience. Choose one more reward:"},
            {"victory_reward_or", "or"},
            {"victory_favour_labels", {{"won", "Fortune smiles on the bold"}}},
            {"level_up_header", "Level up!"},
            {"message_ok_button", "OK"}};
  }
  template <class W = ModalWindow>
  std::shared_ptr<W> top() {
    // Null means either that no modal window is open or that the top one is of another type.
    return std::dynamic_pointer_cast<W>(WindowManager::topModalWindow());
  }
  // A click on the skin part at the path of the window's visual.
  void clickPart(const Window& window, const std::string& path) {
    auto part = SkinParts::findObject(window.visual(), path);
    // A fatal assertion leaves just this helper: the calling test is marked as failed but runs on.
    ASSERT_NE(part, nullptr) << path;
    clickOn(*part);
  }
  // The procedures asked for and not answered yet.
  std::vector<std::string> pending() const {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.procedure);
    return names;
  }

  // Created before the constructor's body, which registers this same object; a test that swaps the
  // queue must register the new one as well.
  std::shared_ptr<TutorialManager> tips = std::make_shared<TutorialManager>();
};

}  // namespace qv::test
