/*
 * Builds the stats tab of a hero, with editable fields for the owner and plain labels for others.
 * Each edit runs recompute(), which refreshes the points left and the header line; save() sends
 * them and saveAnswered() locks the fields once the server agrees. The saving_ box doubles as the
 * mark of a request under way, and closed_ makes late callbacks do nothing. The tab has to be
 * owned by a shared_ptr before build(), since the buttons reach it through weak_from_this().
 */
#include "heroes/profile/HeroStatsTab.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/reference/HeroStat.h"
#include "heroes/profile/ProfileFrames.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/LabelField.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

HeroStatsTab::HeroStatsTab(Config config)
    : config_(std::move(config)),
      fields_({.current = [this](const std::string& code) { return current(code); },
               .changed =
                   [this] {
                     if (!closed_) recompute();
                   },
               .labelAbove = true}) {}

HeroStatsTab::~HeroStatsTab() = default;

// The hero's own value for a stat code; without a hero, or with the code missing from its params,
// it is 0.
double HeroStatsTab::current(const std::string& code) const {
  if (!config_.hero) return 0;
  const Json& params = config_.hero->params();
  auto it = params.find(code);
  return it != params.end() ? StatPointFields::number(*it) : 0;
}

std::string HeroStatsTab::pointsLine() const {
  return ClipUtil::languageText("hero_profile_remain_points", 0, {remainPoints_});
}

std::shared_ptr<Component> HeroStatsTab::build() {
  // Decides on both the points line and the Done button: an owner without points to spend still
  // gets the fields and the reset.
  const bool points = config_.mine && config_.hero && config_.hero->stat_points > 0;
  MatrixLayout::Config matrix;
  matrix.autoColumns = true;
  matrix.marginInside = static_cast<int>(kFieldGap);
  if (config_.mine) {
    fields_.build(config_.stats);
    for (const auto& field : fields_.statsItems()) {
      field->setWidth(kFieldWidth);
      matrix.items.push_back(field);
    }
    // Has to run before the header is made, because pointsLine() prints the remainPoints_ set
    // here. header_ is still null at this moment, which recompute() allows for.
    if (points) recompute();
  } else {
    for (const auto& row : config_.stats.is_array() ? config_.stats : Json::array()) {
      if (!row.is_object()) continue;
      HeroStat stat(row);
      Control::Config field;
      field.renderLabel = true;
      field.labelColor = UiConfig::CONTROL_LABEL_DARK;
      field.label = StatPointFields::label(stat) + ":";
      field.value = IncrementField::formatNumber(current(stat.code), 0);
      field.width = kFieldWidth;
      readOnly_.push_back(LabelField::create(field));
      matrix.items.push_back(readOnly_.back());
    }
  }
  header_ =
      ProfileFrames::header(ClipUtil::languageText("hero_profile_stats_tab"), points ? pointsLine() : "");
  std::shared_ptr<Component> buttons;
  if (config_.mine) {
    std::weak_ptr<HeroStatsTab> weak = weak_from_this();
    // Turns a member function into a click handler that does nothing once the tab is gone or
    // closed.
    auto act = [weak](void (HeroStatsTab::*press)()) {
      return [weak, press] {
        if (auto self = weak.lock(); self && !self->closed_) ((*self).*press)();
      };
    };
    std::vector<std::shared_ptr<Button>> row;
    if (points) {
      done_ = ProfileFrames::button("statsDone", "hero_profile_done_btn", act(&HeroStatsTab::save));
      row.push_back(done_);
    }
    reset_ = ProfileFrames::button("statsReset", "hero_profile_reset_btn", act(&HeroStatsTab::buyReset));
    row.push_back(reset_);
    buttons = ProfileFrames::buttonRow(row);
  }
  ScrollableLayout::Config scroll;
  scroll.item = MatrixLayout::create(matrix);
  return ProfileFrames::tab(header_, ProfileFrames::framed(ScrollableLayout::create(scroll)), buttons);
}

void HeroStatsTab::recompute() {
  // After a save the count stays as it was, even when the hero's data is replaced and the fields
  // are disabled.
  if (saved_ || !config_.hero || config_.hero->stat_points <= 0) return;
  remainPoints_ = fields_.recompute(config_.hero->stat_points);
  if (header_) header_->setDescription(pointsLine());
}

// Ignored while a save is under way or after one succeeded, so the same points are not sent twice.
// After a failure saving_ is empty again and the player can retry.
void HeroStatsTab::save() {
  if (saved_ || saving_ || !config_.hero) return;
  saving_ = ProgressWindow::create();
  saving_->render();
  std::weak_ptr<HeroStatsTab> weak = weak_from_this();
  auto answered = [weak](RpcEvent& event) {
    if (auto self = weak.lock(); self && !self->closed_) self->saveAnswered(event.success, event.data);
  };
  Rpc::execute({.procedure = kSaveProcedure,
                .params = fields_.saveParams(config_.hero->id, remainPoints_),
                .success = answered,
                .fail = answered});
}

void HeroStatsTab::saveAnswered(bool success, const Json& data) {
  // The exchange empties saving_ before the box closes, so nothing that runs during close() finds
  // it still set.
  if (auto box = std::exchange(saving_, nullptr)) box->close();
  if (!success) {
    MsgManager::warn(ClipUtil::languageText("hero_profile_save_stats_error"));
    return;
  }
  // Set before the fields are disabled and the hero updated, so a change reported by either no
  // longer reaches the count in recompute().
  saved_ = true;
  if (done_) done_->setDisabled(true);
  fields_.disableAll();
  for (const auto& field : fields_.statsItems()) field->setDisabled(true);
  if (data.is_object())
    if (auto hero = data.find("hero"); hero != data.end() && hero->is_object()) config_.hero->setData(*hero);
}

void HeroStatsTab::buyReset() {
  auto& buy = PurchaseHooks::hooks().buyInGold;
  if (!buy || !config_.hero) return;
  std::weak_ptr<HeroStatsTab> weak = weak_from_this();
  // The hook's result is not read here; its arrival alone triggers the owner's reset callback.
  buy(config_.hero, {{"service", "hero_stats_reset"}, {"code", "hero_stats_reset"}}, [weak](const Json&) {
    auto self = weak.lock();
    if (self && !self->closed_ && self->config_.reset) self->config_.reset();
  });
}

// closed_ goes first, so that callbacks set off by the clearing below find the tab closed.
// config_.hero is kept, and current() can still read it.
void HeroStatsTab::close() {
  closed_ = true;
  if (auto box = std::exchange(saving_, nullptr)) box->close();
  fields_.clear();
  readOnly_.clear();
  header_.reset();
  done_.reset();
  reset_.reset();
  config_.reset = nullptr;
}

}  // namespace qv
