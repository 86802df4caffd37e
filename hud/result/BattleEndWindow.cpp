/*
 * Shows the result of a battle with a table of statistics, and closes once the player has skipped
 * or saved a reward. built fills the skin in steps, where the table must be in place before the
 * window is fitted to it. A save runs from startSave through a progress window to onStartSave, and
 * its answer goes to onDoneSave or onFailSave. Both the skip and the successful save finish in
 * onOk. The flags saving_ and finished_ keep a second choice from being taken while one is under
 * way or done.
 */
#include "hud/result/BattleEndWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "hud/bars/BattleBottomBar.h"
#include "hud/result/ResultWindowFit.h"

#include "assets/sound/Player.h"
#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/data/GridPanel.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
std::shared_ptr<GameManager> battleManager() {
  return AppManager::managers().get<GameManager>();
}

std::string heroName(const std::shared_ptr<Hero>& hero) {
  return hero ? hero->name : std::string();
}
}  // namespace

std::shared_ptr<BattleEndWindow> BattleEndWindow::create(const ResultWindowConfig& config) {
  Config window;
  window.result = config;
  return make<BattleEndWindow>(window);
}

BattleEndWindow::~BattleEndWindow() = default;

void BattleEndWindow::configure(const Config& config) {
  result_ = config.result;
  skinName_ = config.skin.empty() ? kSkin : config.skin;
  skin_ = UiSkins::clip(skinName_);
  Config own = config;
  own.visual = skin_;
  // The closing callback holds a copy of the function and not the window, so it adds no reference
  // back to its owner. It replaces an onClose already in the config.
  std::function<void()> leave = result_.onClose;
  own.onClose = Callback([leave] {
    if (leave) leave();
  });
  ModalWindow::configure(own);
}

void BattleEndWindow::built() {
  ModalWindow::built();
  init();
  initCommon();
  initStatsGrid();
  fitToContent();
  playSounds();
}

// The skin is drawn for the longest table and every choice: a window without them ends sooner.
void BattleEndWindow::fitToContent() {
  // The extra row is the header line: five rows of height 20 take 120. An empty table counts as 0
  // high, not as a lone header.
  const double table = statsGrid_ && statRows_ > 0 ? statsGrid_->rowHeight() * (statRows_ + 1) : 0;
  ResultWindowFit::fit(*skin_, SkinParts::findObject(skin_, "statsRegion"),
                       SkinParts::findObject(skin_, "okButton"), table);
}

void BattleEndWindow::init() {
  bindOk("okButton", [](BattleEndWindow& self) { self.onSkipSave(); });
}

void BattleEndWindow::initCommon() {
  if (auto heading = SkinParts::find<TextField>(skin_, "heading")) {
    ClipTextOptions options{.bold = true};
    options.center = score_ && score_->empty();
    ClipUtil::applyTextLabel(*heading, result_.headerKey, options);
  }
  alignCenter();
}

// Copies each row of the "table" statistics and adds a label looked up by its "param"; entries
// that are not objects are skipped. The "hero" and "opponent" columns read the row's own fields
// and are headed by the two names, which are empty when there is no manager or no such hero.
void BattleEndWindow::initStatsGrid() {
  Json rows = Json::array();
  const Json table = stats().is_object() ? stats().value("table", Json()) : Json();
  if (table.is_array())
    for (const auto& row : table) {
      if (!row.is_object()) continue;
      Json shown = row;
      shown["label"] = ClipUtil::languageText("victory_stats_labels", row.value("param", Json("")));
      rows.push_back(std::move(shown));
    }
  auto manager = battleManager();
  GridPanel::Config grid;
  grid.data = rows;
  grid.columns =
      Json::array({{{"dataIndex", "label"}, {"header", ""}, {"width", "25%"}},
                   {{"dataIndex", "hero"},
                    {"header", ClipUtil::languageText("victory_grid_column_you", 0,
                                                      {heroName(manager ? manager->hero() : nullptr)})},
                    {"align", "center"}},
                   {{"dataIndex", "opponent"},
                    {"header", ClipUtil::languageText("victory_grid_column_opponent", 0,
                                                      {heroName(manager ? manager->opponent() : nullptr)})},
                    {"align", "center"}}});
  // The header and every row fit the drawn region: a longer table gets lower rows instead of
  // spilling under the frame onto the score and the choices.
  if (auto region = SkinParts::findObject(skin_, "statsRegion"); region && !rows.empty())
    grid.rowHeight = std::min(grid.rowHeight, std::floor(region->height() / double(rows.size() + 1)));
  // fitToContent reads the row count and the grid, so both are set before it runs.
  statRows_ = static_cast<int>(rows.size());
  statsGrid_ = GridPanel::create(grid);
  setItem(statsGrid_);
}

// Music already playing stops even when the result names no sound; the window is then silent.
void BattleEndWindow::playSounds() {
  auto music = AppManager::managers().get<Player>();
  if (!music) return;
  music->stop();
  if (!result_.battleSound.empty()) music->play(kPlaylist, result_.battleSound);
}

void BattleEndWindow::doSize() {
  if (statsGrid_)
    if (auto region = SkinParts::findObject(skin_, "statsRegion")) statsGrid_->stretchOverRegion(region);
  ModalWindow::doSize();
}

void BattleEndWindow::render() {
  if (destroyed()) return;
  // Centred first, because the fit above the bottom bar adjusts the position and must have the
  // last word.
  alignCenter();
  BattleBottomBar::fitAbove(*this);  // its choices stay reachable on a short stage
  if (statsGrid_) statsGrid_->renderTo(skin_);
  ModalWindow::render();
}

// Labels the button and plays the click sound before the handler. bindClick checks the state
// first, so a click that is refused makes no sound either.
void BattleEndWindow::bindOk(const std::string& path, std::function<void(BattleEndWindow&)> handler) {
  auto ok = SkinParts::find<SimpleButton>(skin_, path);
  if (!ok) return;
  ClipUtil::applyButtonLabel(*ok, "message_ok_button", {.bold = true, .text = "OK"});
  bindClick(path, [handler = std::move(handler)](BattleEndWindow& self) {
    UiContext::current().playClickSound();
    handler(self);
  });
}

// Binds a click on a skin part, or does nothing when the skin lacks it. A click is dropped once
// the window is destroyed or finished, or while a save is running.
void BattleEndWindow::bindClick(const std::string& path, std::function<void(BattleEndWindow&)> handler) {
  auto target = SkinParts::findObject(skin_, path);
  if (!target) return;
  std::weak_ptr<BattleEndWindow> weak = selfAs<BattleEndWindow>();
  // The subscription is kept in bindings_, so it lasts until teardown clears them.
  bindings_.push_back(target->on(MouseEvent::kClick, [weak, handler = std::move(handler)](MouseEvent&) {
    auto self = weak.lock();
    if (!self || self->destroyed() || self->finished_ || self->saving_) return;
    handler(*self);
  }));
}

// Tells the server that no reward is taken and finishes at once, without waiting for an answer.
// The leave choice after a failed save comes here too, which works because onFailSave has already
// cleared saving_.
void BattleEndWindow::onSkipSave() {
  if (finished_ || saving_) return;
  Play::call(kSkipProcedure, Json::object(), nullptr);
  onOk();
}

void BattleEndWindow::startSave(const Json& reward) {
  if (finished_ || saving_) return;
  // Set before the progress window is made, so that a second click in the meantime cannot start
  // another save.
  saving_ = true;
  reward_ = reward;
  std::weak_ptr<BattleEndWindow> weak = selfAs<BattleEndWindow>();
  ProgressWindow::Config wait;
  // The request leaves only when the progress window has opened, so its answer cannot arrive
  // before there is a wait to close.
  wait.onOpen = Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->onStartSave();
  });
  progress_ = ProgressWindow::create(wait);
  progress_->doLayout();
}

void BattleEndWindow::onStartSave() {
  std::weak_ptr<BattleEndWindow> weak = selfAs<BattleEndWindow>();
  Play::call(
      kSaveProcedure, {{"reward", reward_}},
      [weak](const Json& data) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->onDoneSave(data);
      },
      [weak](const Json&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->onFailSave();
      });
}

void BattleEndWindow::onDoneSave(const Json& data) {
  saving_ = false;
  auto manager = battleManager();
  // The hero's record is updated before onOk, so the "ok" listeners already see the new state. An
  // answer without "hero" leaves the record alone and still ends the window.
  if (manager && manager->hero() && data.is_object() && data.contains("hero"))
    manager->hero()->setData(data["hero"]);
  onOk();
}

// The reward is not taken. The player may try the same reward again or leave the table without
// one (the server's "no reward" road), so a save that keeps failing never traps them here.
void BattleEndWindow::onFailSave() {
  saving_ = false;
  // The reward moves into a local copy that the retry callback keeps, since the member is emptied
  // here and set again by startSave.
  const Json tried = std::exchange(reward_, nullptr);
  if (auto wait = std::exchange(progress_, nullptr)) wait->close();
  std::weak_ptr<BattleEndWindow> weak = selfAs<BattleEndWindow>();
  AlertWindow::Config box;
  box.header = ClipUtil::languageTextOr("message_header_warning", "Warning");
  box.message = ClipUtil::languageTextOr("battle_end_window_save_failed", "The reward could not be saved.");
  box.options.noClose2 = true;
  box.buttonLabels = {.ok = ClipUtil::languageTextOr(kRetryKey, "Try again"),
                      .cancel = ClipUtil::languageTextOr(kLeaveKey, "Leave without reward")};
  // saving_ is false again by now, which lets startSave run anew with the same reward.
  box.callbacks["ok"] = {Callback([weak, tried] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->startSave(tried);
  })};
  box.callbacks["cancel"] = {Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->onSkipSave();
  })};
  saveFailedBox_ = AlertWindow::create(box);
  saveFailedBox_->doLayout();
}

void BattleEndWindow::onOk() {
  if (finished_) return;
  // Set before the callbacks run, so that a listener which leads back here returns at once and
  // "ok" is sent a single time.
  finished_ = true;
  if (auto music = AppManager::managers().get<Player>()) music->stop();
  // Listeners get a copy of the parameters as one argument, or no argument when there are none.
  callbackManager().execute("ok",
                            params().empty() ? Args{} : Args{Value(std::make_shared<Params>(params()))});
  // After a successful save the progress window is still open, so it is closed here, just before
  // this window.
  if (auto wait = std::exchange(progress_, nullptr)) wait->close();
  close();
}

std::string BattleEndWindow::formatText(const std::string& key, const Json& argument) {
  return ClipUtil::languageText(key, 0, {argument});
}

// Reads a statistic that may come as a number or as text, cutting off fractions: 3.9 gives 3 and
// "12" gives 12. A missing key, text that does not start with a number or another type gives 0.
int BattleEndWindow::wholeNumber(const Json& stats, const std::string& key) {
  if (!stats.is_object()) return 0;
  auto it = stats.find(key);
  if (it == stats.end()) return 0;
  if (it->is_number()) return static_cast<int>(it->get<double>());
  if (it->is_string()) return std::atoi(it->get<std::string>().c_str());
  return 0;
}

void BattleEndWindow::teardown() {
  bindings_.clear();
  // Each member is emptied before its window is closed, so code run by that close finds nothing
  // left to close again. The warning box may have been closed by the player's choice, hence the
  // check.
  if (auto wait = std::exchange(progress_, nullptr)) wait->close();
  if (auto box = std::exchange(saveFailedBox_, nullptr); box && !box->closed()) box->close();
  statsGrid_.reset();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
