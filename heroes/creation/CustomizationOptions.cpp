/*
 * Builds one row per option of a model and keeps the lists, the locks, the free slot count and the
 * preview's layers in step. The constructor makes the rows, but the owner must empty the preview
 * and call adjust before slots can be spent, as the count starts at 0. After that a change in a
 * list goes through itemChanged to the preview, and a tap goes through tapUnlock to the count. The
 * controls and the purchase callback share the alive_ flag, which destroy clears, so late events
 * do nothing.
 */
#include "heroes/creation/CustomizationOptions.h"

#include <algorithm>

#include "core/records/ServerNumber.h"
#include "heroes/creation/AvatarButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/button/UnlockButton.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/panel/Panel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

constexpr double kUnlockSide = 30;
constexpr double kButtonRoom = 40;

// Ids go in as text because pick and adjust select an entry by its text value.
Json itemOptions(const std::vector<HeroLooks::Item>& items) {
  Json options = Json::array();
  for (const auto& item : items) options.push_back({{"id", std::to_string(item.id)}, {"name", item.name}});
  return options;
}

}  // namespace

CustomizationOptions::CustomizationOptions(Config config) : config_(std::move(config)) {
  if (!config_.looks) return;
  for (const auto& option : config_.looks->options(config_.modelId))
    (option.hidden ? hidden_ : selectable_).push_back(makeRow(option));
}

CustomizationOptions::~CustomizationOptions() {
  destroy();
}

std::shared_ptr<CustomizationOptions::Row> CustomizationOptions::makeRow(const HeroLooks::Option& option) {
  auto row = std::make_shared<Row>();
  row->option = option;
  ComboField::Config list;
  list.renderLabel = true;
  list.label = option.name;
  list.name = option.code;
  list.mapping = ComboField::Mapping{.value = "id", .label = "name"};
  list.options = itemOptions(config_.looks->items(option.id));
  row->list = ComboField::create(list);
  if (row->list->skin()) row->list->skin()->setName("optionList_" + option.code);
  // A hidden option gets neither a change handler nor an unlock button, so after this its lock
  // state changes in adjust alone.
  if (option.hidden) return row;
  std::weak_ptr<Row> weakRow = row;
  // The controls may outlive this object in a closing window.
  auto alive = alive_;
  row->list->change([this, weakRow, alive](ControlEvent&) {
    if (auto held = weakRow.lock(); held && *alive) itemChanged(*held);
  });
  Button::Config unlock;
  unlock.width = unlock.height = kUnlockSide;
  unlock.click = [this, weakRow, alive](auto&&...) {
    auto held = weakRow.lock();
    if (!held || !*alive) return;
    // The position is looked up at the tap by row identity, since tapUnlock takes an index into
    // selectable_.
    for (std::size_t n = 0; n < selectable_.size(); ++n)
      if (selectable_[n] == held) tapUnlock(n);
  };
  row->unlock = UnlockButton::create(unlock);
  if (row->unlock->graphic()) row->unlock->graphic()->setName("unlock_" + option.code);
  setUnlocked(*row, false);
  return row;
}

std::vector<std::shared_ptr<Component>> CustomizationOptions::shownRows() const {
  std::vector<std::shared_ptr<Component>> rows;
  for (const auto& row : selectable_) rows.push_back(besideButton(row->list, row->unlock));
  return rows;
}

std::shared_ptr<Component> CustomizationOptions::besideButton(const std::shared_ptr<Component>& control,
                                                              const std::shared_ptr<Component>& button) {
  // The button stands at the foot of its room, level with the control's field under its label.
  ListLayout::Config foot;
  foot.reverse = true;
  foot.center = true;
  foot.items = {button};
  // The button's drawing may be larger than the size it was given.
  const auto* panel = dynamic_cast<const Panel*>(button.get());
  const double drawn = panel && panel->graphic() ? panel->graphic()->width() : 0;
  Region::Config east;
  east.type = "east";
  // A button 30 wide and drawn at 30 gives max(40, 30, 30) + 4 = 44; a drawing 50 wide would give
  // 54.
  east.width = std::max({kButtonRoom, button->width(), drawn}) + 4;
  east.item = ListLayout::create(foot);
  Region::Config center;
  center.type = "center";
  center.item = control;
  RegionLayout::Config line;
  line.height = std::max(control->height(), kButtonRoom);
  line.marginInside = 4;
  line.regions = {east, center};
  return RegionLayout::create(line);
}

void CustomizationOptions::setUnlocked(Row& row, bool unlocked) {
  row.unlocked = unlocked;
  row.list->setDisabled(!unlocked);
}

// 0 stands for no item: nothing is selected, or the value is no whole number. The method items
// leaves such rows out.
int CustomizationOptions::selectedItem(const Row& row) const {
  return row.list->selectedIndex() < 0 ? 0 : wholeNumberOf(Json(row.list->value())).value_or(0);
}

// The count starts again from all slots and loses one per saved option marked customized, hidden
// ones included: 3 slots with 2 customized leave 1. Layers are added and not replaced, so the
// preview has to be emptied first.
void CustomizationOptions::adjust() {
  auto& preview = config_.preview;
  count_ = config_.slots;
  auto apply = [this, &preview](Row& row) {
    const Json& kept = config_.customizations;
    if (config_.editing && kept.is_object() && kept.contains(row.option.code) &&
        kept[row.option.code].is_object()) {
      const Json& entry = kept[row.option.code];
      row.list->setValue(toPlainText(entry.value("value", Json())));
      const bool customized = wholeNumberOf(entry.value("customized", Json(0))).value_or(0) != 0;
      setUnlocked(row, customized);
      if (customized) --count_;
    }
    row.drawnItem = selectedItem(row);
    if (preview) preview->addImages(config_.looks->layers(config_.modelId, row.drawnItem));
  };
  for (auto& row : selectable_) apply(*row);
  for (auto& row : hidden_) apply(*row);
}

// drawnItem still names the item in the preview here, so its layers can be passed as the ones to
// replace. Setting it earlier would pass the new layers twice and lose track of the old ones.
void CustomizationOptions::itemChanged(Row& row) {
  const int item = selectedItem(row);
  if (config_.preview)
    config_.preview->applyImages(config_.looks->layers(config_.modelId, item),
                                 config_.looks->layers(config_.modelId, row.drawnItem));
  row.drawnItem = item;
}

void CustomizationOptions::pick(std::size_t selectable, int itemId) {
  if (selectable >= selectable_.size()) return;
  auto& row = *selectable_[selectable];
  row.list->setValue(std::to_string(itemId));
  itemChanged(row);
}

void CustomizationOptions::tapUnlock(std::size_t selectable) {
  if (selectable >= selectable_.size() || destroyed_) return;
  auto row = selectable_[selectable];
  if (row->unlocked) {
    // Locking returns the option to its first item and gives its slot back.
    row->list->setSelectedIndex(0);
    itemChanged(*row);
    setUnlocked(*row, false);
    ++count_;
    return;
  }
  // With no slot free a new hero's player gets a message and nothing more. When editing, the same
  // state goes on to the purchase below.
  if (!config_.editing && count_ <= 0) {
    MsgManager::info(ClipUtil::languageText("edit_hero_max_customizations"));
    return;
  }
  if (count_ > 0) {
    setUnlocked(*row, true);
    --count_;
    return;
  }
  if (!config_.purchase) return;
  std::weak_ptr<Row> weakRow = row;
  config_.purchase([this, weakRow, alive = alive_] {
    // A bought slot opens the option; the free count stays as it was.
    if (auto held = weakRow.lock(); held && *alive) setUnlocked(*held, true);
  });
}

// Rows without an item are skipped. If two options have the same item selected, the later flag
// stands, so a selectable option overrides a hidden one.
Json CustomizationOptions::items() const {
  Json items = Json::object();
  auto add = [&items, this](const Row& row) {
    const int item = selectedItem(row);
    if (item != 0) items[std::to_string(item)] = row.unlocked ? 1 : 0;
  };
  for (const auto& row : hidden_) add(*row);
  for (const auto& row : selectable_) add(*row);
  return items;
}

// The flag is cleared before the rows go, since controls still held elsewhere keep their handlers.
void CustomizationOptions::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  *alive_ = false;
  selectable_.clear();
  hidden_.clear();
}

}  // namespace qv
