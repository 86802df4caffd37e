/*
 * Shows a new level and lets the player spend its stat points before saving them. The first
 * `render` only asks the server for the stat definitions; `loaded` builds the rows from the
 * answer, fits them to the region and lays the window out, and later renders draw it. A change in
 * a row comes back through the callbacks of `fields_` to `recompute`, which refreshes the points
 * left. `save` sends the choices behind a wait box and ends in `saved`, which closes the window,
 * or `saveFailed`, which keeps it open.
 */
#include "hud/result/LevelUp.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/reference/HeroStat.h"
#include "game/service/Play.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/controls/IncrementField.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
double number(const Json& value) {
  return StatPointFields::number(value);
}
}  // namespace

std::shared_ptr<LevelUp> LevelUp::create(const Config& config) {
  return make<LevelUp>(config);
}

std::shared_ptr<LevelUp> LevelUp::open(const Json& stats) {
  Config config;
  config.stats = stats;
  auto window = create(config);
  window->render();
  return window;
}

int LevelUp::baseZIndex() const {
  return ZOrder::IMPORTANT_MODAL_WINDOW;
}

void LevelUp::configure(const Config& config) {
  NoticeWindow::configure(config, kSkin);
  // Data that is no object becomes an empty one, so the lookups by key below and in `currentValue`
  // always have an object to work on.
  stats_ = config.stats.is_object() ? config.stats : Json::object();
  hero_ = config.hero;
  if (!hero_)
    if (auto manager = AppManager::managers().get<GameManager>()) hero_ = manager->hero();
  remainPoints_ = StatPointRule::cut(number(stats_.value("stat_points", Json(0))));
  label("levelUpLabel", "level_up_header", true);
  show("level", std::to_string(StatPointRule::cut(number(stats_.value("level", Json(0))))));
  recompute();
  std::weak_ptr<LevelUp> weak = selfAs<LevelUp>();
  callbackManager().one("onOpen", Callback([weak] {
                          auto self = weak.lock();
                          auto tips = AppManager::managers().get<TutorialManager>();
                          if (self && tips && !self->destroyed())
                            tips->tip("level_up_available_points", self->part("stat_points"));
                        }));
}

void LevelUp::render() {
  if (destroyed()) return;
  if (loaded_) {
    NoticeWindow::render();
    return;
  }
  // Further renders while the request is out do nothing, so the definitions are asked for once.
  if (requested_) return;
  requested_ = true;
  // Held until the answer: nothing else holds the window before it is on screen.
  auto reply = [self = selfAs<LevelUp>()](const Json& rows) {
    if (!self->destroyed()) self->loaded(rows);
  };
  // A failed request takes the same path with an empty list: the window still opens, but without
  // definitions to build rows from.
  Play::call(kStatsProcedure, {{"heroId", hero_ ? hero_->id : 0}}, reply,
             [reply](const Json&) { reply(Json::array()); });
}

void LevelUp::loaded(const Json& rows) {
  // Set before the layout, so that a render from here on draws the window instead of stopping at
  // the request check.
  loaded_ = true;
  fields_.build(rows);
  fields_.evenTextSizes();
  Layout::Items items(fields_.statsItems().begin(), fields_.statsItems().end());
  // Must come before `rowGap`, which measures the heights left after this shrinking.
  fitRows(items);
  ListLayout::Config list;
  list.marginInside = rowGap(items);
  list.items = items;
  setItem(ListLayout::create(list));
  recompute();
  doLayout();
}

// Touch-sized rows stand taller than the region holds five of on a phone: they close up alike
// until they fit at the closest spacing, so none runs over OK.
void LevelUp::fitRows(const Layout::Items& rows) const {
  auto region = part("region");
  if (!region || rows.empty()) return;
  const double n = static_cast<double>(rows.size());
  // With a region 208 high and 5 rows, the 4 smallest gaps take 8, leaving 40 for each row. A row
  // of 44 is cut to 40, one of 30 keeps its height.
  const double tallest = (region->height() - kMinRowGap * (n - 1)) / n;
  for (const auto& row : rows)
    if (row->height() > tallest) {
      row->setHeight(tallest);
      row->doSize();
    }
}

// The rows close up so that every one of them stands inside the window's region (five stats fit).
double LevelUp::rowGap(const Layout::Items& rows) const {
  auto region = part("region");
  // Fewer than two rows have no gap between them, and one row would make the division below divide
  // by zero.
  if (!region || rows.size() < 2) return kRowGap;
  double height = 0;
  for (const auto& row : rows) height += row->height();
  // In a region of 208, five rows of 40 leave 8 for 4 gaps, so 2 each. Five rows of 30 leave 14.5
  // each, which is held to 10.
  const double room = (region->height() - height) / static_cast<double>(rows.size() - 1);
  return std::clamp(room, kMinRowGap, kRowGap);
}

// The hero's own value wins, then the pushed one, then 0. Without a hero the pushed data is the
// only source.
double LevelUp::currentValue(const std::string& code) const {
  const Json& source = hero_ ? hero_->params() : stats_;
  auto it = source.find(code);
  if (it != source.end()) return number(*it);
  auto pushed = stats_.find(code);
  return pushed != stats_.end() ? number(*pushed) : 0;
}

void LevelUp::recompute() {
  // Starts from the pushed total each time, not from `remainPoints_`, so repeated calls don't take
  // spent points off twice.
  remainPoints_ = fields_.recompute(StatPointFields::number(stats_.value("stat_points", Json(0))));
  if (auto points = part<TextField>("stat_points"))
    ClipUtil::applyTextLabel(*points, "level_up_remain_points",
                             ClipTextOptions{.bold = true, .chunks = {remainPoints_}});
}

Json LevelUp::saveParams() const {
  return fields_.saveParams(hero_ ? hero_->id : 0, remainPoints_);
}

void LevelUp::save() {
  if (saving_ || closed() || destroyed()) return;
  saving_ = true;
  // The answer handlers hold the window weakly, so an answer that comes after it is gone is
  // dropped.
  std::weak_ptr<LevelUp> weak = selfAs<LevelUp>();
  // In the window's own band, so the wait box shows over it and a slow save reads as one.
  progressWindow_ = ProgressWindow::create({.band = baseZIndex()});
  progressWindow_->doLayout();
  Play::call(
      kSaveProcedure, saveParams(),
      [weak](const Json& data) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->saved(data);
      },
      [weak](const Json&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->saveFailed();
      });
}

void LevelUp::saved(const Json& data) {
  saving_ = false;
  // The hero takes the server's data before the window closes, since `teardown` lets go of
  // `hero_`.
  if (hero_ && data.is_object() && data.contains("hero")) hero_->setData(data["hero"]);
  // The field is emptied before the box closes, so `teardown` finds nothing left to close.
  if (auto wait = std::exchange(progressWindow_, nullptr)) wait->close();
  close();
}

void LevelUp::saveFailed() {
  // Clearing the flag lets OK start another save; the rows are not touched.
  saving_ = false;
  if (auto wait = std::exchange(progressWindow_, nullptr)) wait->close();
  MsgManager::warn(ClipUtil::languageText("hero_profile_save_stats_error"));
}

void LevelUp::teardown() {
  // Closes the wait box when the window is torn down in the middle of a save.
  if (auto wait = std::exchange(progressWindow_, nullptr)) wait->close();
  fields_.clear();
  hero_.reset();
  NoticeWindow::teardown();
}

}  // namespace qv
