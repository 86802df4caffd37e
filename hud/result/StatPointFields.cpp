/*
 * Turns stat definitions into spinners and keeps their buttons in step with the points left.
 * build() makes the rows, recompute() applies StatPointRule to them, and saveParams() gathers the
 * result. statsData_ and statsItems_ are parallel: index i is the same stat in both, so they must
 * grow and be cleared together. The buttons stay disabled after build() until recompute() is
 * called with the points to spend.
 */
#include "hud/result/StatPointFields.h"

#include <cstdlib>
#include <optional>

#include "game/reference/HeroStat.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/controls/ControlEvent.h"
#include "ui/controls/IncrementField.h"

namespace qv {

StatPointFields::StatPointFields(Config config) : config_(std::move(config)) {}

double StatPointFields::number(const Json& value) {
  if (value.is_number()) return value.get<double>();
  // strtod reads the leading number and ignores the rest: "12.5" gives 12.5, "7x" gives 7 and "x"
  // gives 0.
  if (value.is_string()) return std::strtod(value.get<std::string>().c_str(), nullptr);
  return 0;
}

std::string StatPointFields::label(const HeroStat& stat) {
  return stat.name + " (" + IncrementField::formatNumber(stat.cost, 0) + "/" +
         IncrementField::formatNumber(stat.upgrade, 0) + ")";
}

// Rows are added to those already there, so clear() comes first when the list is to be replaced.
// If two rows share a code, the lookup keeps the later one while both get a spinner.
void StatPointFields::build(const Json& rows) {
  for (const auto& row : rows.is_array() ? rows : Json::array()) {
    if (!row.is_object()) continue;
    auto stat = std::make_shared<HeroStat>(row);
    statsData_.push_back(stat);
    statsLookup_[stat->code] = stat;
    const double current = config_.current ? config_.current(stat->code) : 0;
    IncrementField::Config field;
    field.label = label(*stat) + (config_.labelAbove ? ":" : "");
    field.renderLabel = config_.labelAbove;
    // A label above the field stands on the light frame.
    if (config_.labelAbove) field.labelColor = UiConfig::CONTROL_LABEL_DARK;
    field.value = IncrementField::formatNumber(current, 0);
    field.min = current;
    // The step of 1 only stands in for an unusable upgrade; the rule keeps both buttons of such a
    // row locked.
    field.step = StatPointRule::valid({.upgrade = stat->upgrade}) ? stat->upgrade : 1;
    // The callback is copied into the handler, which therefore does not depend on this object
    // still being alive.
    auto changed = config_.changed;
    field.change = [changed](ControlEvent&) {
      if (changed) changed();
    };
    auto spinner = IncrementField::create(field);
    // Named after the stat, so a script can step a chosen one.
    if (spinner->incrementButton()) spinner->incrementButton()->setName("stat_" + stat->code + "_plus");
    if (spinner->decrementButton()) spinner->decrementButton()->setName("stat_" + stat->code + "_minus");
    spinner->setDisabledIncrement(true);
    spinner->setDisabledDecrement(true);
    statsItems_.push_back(spinner);
  }
}

std::vector<StatPointRule::Row> StatPointFields::rows() const {
  std::vector<StatPointRule::Row> result;
  for (std::size_t i = 0; i < statsItems_.size(); ++i) {
    const auto& stat = statsData_[i];
    // The hero's value is asked for anew on each pass, not remembered from build().
    result.push_back({.current = config_.current ? config_.current(stat->code) : 0,
                      .value = number(Json(statsItems_[i]->value())),
                      .cost = stat->cost,
                      .upgrade = stat->upgrade});
  }
  return result;
}

std::int32_t StatPointFields::recompute(double points) {
  // All rows are read before any button is set, because points spent on one stat decide the plus
  // of every other. With 5 points and one row raised two steps at cost 2, 1 is left: its plus
  // locks and its minus is free.
  const auto all = rows();
  const std::int32_t left = StatPointRule::left(points, all);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto lock = StatPointRule::lock(all[i], left);
    statsItems_[i]->setDisabledDecrement(lock.minus);
    statsItems_[i]->setDisabledIncrement(lock.plus);
  }
  return left;
}

Json StatPointFields::saveParams(int heroId, std::int32_t left) const {
  Json params = Json::object();
  for (std::size_t i = 0; i < statsItems_.size(); ++i) params[statsData_[i]->code] = statsItems_[i]->value();
  // Written after the stats, so these two keys win over a stat code of the same name.
  params["heroId"] = heroId;
  params["stat_points"] = left;
  return params;
}

void StatPointFields::evenTextSizes() {
  std::optional<double> smallest;
  for (const auto& item : statsItems_) {
    // Each field is fitted first, since the smallest size is only known once all of them have been
    // measured.
    item->doSize();
    if (!item->valueText()) continue;
    const auto size = item->valueText()->defaultTextFormat().size;
    if (size && (!smallest || *size < *smallest)) smallest = size;
  }
  if (!smallest) return;
  TextFormat even;
  even.size = *smallest;
  for (const auto& item : statsItems_) {
    auto& text = item->valueText();
    if (!text) continue;
    text->setDefaultTextFormat(text->defaultTextFormat().overriddenBy(even));
    // A default format applies to text set after it, so the same text is set again to take the new
    // size.
    text->setText(std::string(text->text()));
  }
}

void StatPointFields::disableAll() {
  for (const auto& item : statsItems_) {
    item->setDisabledIncrement(true);
    item->setDisabledDecrement(true);
  }
}

std::shared_ptr<HeroStat> StatPointFields::stat(const std::string& code) const {
  auto found = statsLookup_.find(code);
  return found != statsLookup_.end() ? found->second : nullptr;
}

void StatPointFields::clear() {
  statsItems_.clear();
  statsLookup_.clear();
  statsData_.clear();
}

}  // namespace qv
