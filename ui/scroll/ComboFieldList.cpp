/*
 * Builds a combo field's rows from records, places the list by the field and reports picks back to
 * it. The rows live in a list layout inside a scroller, with a second index by value for lookup. A
 * click on a row reaches pick, which updates the owner and closes the list. Presses stopped at the
 * container never reach the stage listener, so that listener closes the list for presses
 * elsewhere. The owner is held weakly and is locked again at each use.
 */
#include "ui/scroll/ComboFieldList.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/scroll/ComboListOwner.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<ComboFieldList> ComboFieldList::create(const Config& config) {
  return make<ComboFieldList>(config);
}

ComboFieldList::~ComboFieldList() = default;

void ComboFieldList::configure(const Config& base) {
  // Copied because the visual and the stacking order are replaced here, whatever the caller
  // passed.
  Config config = base;
  container_ = Sprite::create();
  config.visual = container_;
  config.zOrder = ZOrder::CONTROLS;
  Visual::configure(config);
  combo_ = config.combo;
  list_ = ListLayout::create({});
  ScrollableLayout::Config scroll;
  scroll.item = list_;
  scroller_ = ScrollableLayout::create(scroll);
  setItem(scroller_);

  auto weak = std::weak_ptr<ComboFieldList>(selfAs<ComboFieldList>());
  // Presses on the list go no further.
  ownPress_ = container_->on(MouseEvent::kMouseDown, [](MouseEvent& event) { event.stopPropagation(); });
  addedToStage_ = container_->on(DisplayEvents::kAddedToStage, weak,
                                 [](ComboFieldList& self, Event&) { self.listenToStage(); });
}

void ComboFieldList::listenToStage() {
  auto stage = container_->stage();
  // The stage is known once the container has been added to it. The active check keeps one
  // subscription when the container is added again.
  if (!stage || stagePress_.active()) return;
  stagePress_ = stage->on(MouseEvent::kMouseDown, std::weak_ptr<ComboFieldList>(selfAs<ComboFieldList>()),
                          [](ComboFieldList& self, MouseEvent&) {
                            auto combo = self.combo_.lock();
                            if (combo && combo->dropped()) combo->closeList();
                          });
}

// Appends a row built from the record. The owner names the keys to read, with "value" and "label"
// as the fallback when it is gone. A record that is no object, or lacks a key, gives empty text
// for it.
std::shared_ptr<ComboFieldOption> ComboFieldList::addOption(const Json& record) {
  auto combo = combo_.lock();
  std::string valueKey = combo ? combo->mappingValue() : "value";
  std::string labelKey = combo ? combo->mappingLabel() : "label";
  auto text = [&record](const std::string& key) {
    return record.is_object() && record.contains(key) ? toPlainText(record[key]) : std::string();
  };
  ComboFieldOption::Config config;
  // The length before the row is added is its position: the first row gets 0.
  config.index = length();
  config.value = text(valueKey);
  config.label = text(labelKey);
  std::weak_ptr<ComboFieldList> weak = selfAs<ComboFieldList>();
  config.click = [weak](ComboFieldOption& option) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->pick(option);
  };
  auto option = ComboFieldOption::create(config);
  list_->add(option);
  // A repeated value points the lookup at the newer row, while both rows stay in the list.
  lookup_[option->value()] = option;
  maxOptionWidth_ = std::max(maxOptionWidth_, static_cast<int>(std::ceil(option->labelWidth())));
  return option;
}

void ComboFieldList::addOptions(const Json& records) {
  if (records.is_array())
    for (const auto& record : records) addOption(record);
}

void ComboFieldList::setOptions(const Json& records) {
  list_->disposeAll();
  lookup_.clear();
  // Reset here because the other methods only let the maximum grow; otherwise the old labels would
  // still widen the new list.
  maxOptionWidth_ = 0;
  addOptions(records);
}

// The local pointer keeps the row alive once the list and the lookup have let it go. The rows
// behind it are then renumbered, so that their indexes match their positions again.
std::shared_ptr<ComboFieldOption> ComboFieldList::removeOption(const std::string& value) {
  auto option = getOption(value);
  if (!option) return nullptr;
  list_->remove(option);
  lookup_.erase(value);
  updateIndex();
  return option;
}

std::shared_ptr<ComboFieldOption> ComboFieldList::getOption(const std::string& value) const {
  auto it = lookup_.find(value);
  return it != lookup_.end() ? it->second : nullptr;
}

std::shared_ptr<ComboFieldOption> ComboFieldList::getOptionByIndex(int index) const {
  const auto& items = list_->items();
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return std::static_pointer_cast<ComboFieldOption>(items[index]);
}

std::shared_ptr<ComboFieldOption> ComboFieldList::getOptionByLabel(const std::string& label) const {
  for (const auto& option : options())
    if (option->label() == label) return option;
  return nullptr;
}

ComboFieldList::Options ComboFieldList::options() const {
  Options rows;
  for (const auto& item : list_->items()) rows.push_back(std::static_pointer_cast<ComboFieldOption>(item));
  return rows;
}

int ComboFieldList::length() const {
  return list_->length();
}

// Keeps the stored index equal to the position, which pick relies on when it passes the index to
// the owner. The widest label is raised if needed but not lowered.
void ComboFieldList::updateIndex() {
  int index = 0;
  for (const auto& option : options()) {
    option->setIndex(index++);
    maxOptionWidth_ = std::max(maxOptionWidth_, static_cast<int>(std::ceil(option->labelWidth())));
  }
}

void ComboFieldList::pick(ComboFieldOption& option) {
  if (scroller_->areaPan()) return;  // a drag to scroll never picks a row
  auto combo = combo_.lock();
  if (!combo) return;
  // Picking the row already selected closes the list without a change notice. Otherwise the
  // selection is set first, so that listeners to the notice find the new index.
  if (combo->selectedIndex() != option.index()) {
    combo->setSelectedIndex(option.index());
    combo->dispatchChange();
  }
  combo->closeList();
}

// Places the list at the owner's position plus its offsets and gives the rows and the scroller
// their size. Without an owner nothing is changed.
void ComboFieldList::doSize() {
  auto combo = combo_.lock();
  if (!combo) return;
  auto& context = UiContext::current();
  double left = combo->globalX() + combo->listOffsetX();
  double top = combo->globalY() + combo->listOffsetY();
  // Must precede optionsListHeight, which multiplies this height by the number of rows.
  optionHeight_ = combo->optionHeight();
  // A widest label of 140 needs 155, which wins over a box of 120 but not over one of 200.
  double listWidth = maxOptionWidth_ + 15 > combo->listWidth() ? maxOptionWidth_ + 15 : combo->listWidth();
  // Ten rows of 22 need 220; with the top at 300 on a stage 400 high, the list gets 100 and
  // scrolls.
  double listHeight = std::min(optionsListHeight(), context.stageHeight() - top);
  // A list 155 wide at 300 on a stage 400 wide has room for 100, so it moves left to 245.
  if (listWidth > context.stageWidth() - left) left = context.stageWidth() - listWidth;
  setX(left);
  setY(top);
  setWidth(listWidth);
  setHeight(listHeight);
  for (const auto& option : options()) {
    option->setHeight(optionHeight_);
    option->setWidth(listWidth);
  }
  scroller_->setX(0);
  scroller_->setY(0);
  scroller_->setWidth(listWidth);
  scroller_->setHeight(listHeight);
  scroller_->doSize();
  drawBackground();
}

void ComboFieldList::drawBackground() {
  // Sizing may come before the first render or after clean, when there is no background to draw
  // on.
  if (!background_) return;
  // Opaque, so the rows read over whatever lies beneath; framed in the bronze of the fields.
  background_->graphics().clear();
  background_->graphics().lineStyle(1.5, kFrameColour);
  background_->graphics().beginFill(kFillColour, 1);
  background_->graphics().drawRect(0, 0, width(), height());
  background_->graphics().endFill();
}

void ComboFieldList::render() {
  background_ = Sprite::create();
  // Index 0 puts the background beneath the scroller's content.
  container_->addChildAt(background_, 0);
  drawBackground();
  scroller_->doWrap();
  scroller_->renderTo(container_);
  Visual::render();
}

// Drops the background, since render makes a new one; the rows and their lookup are kept.
void ComboFieldList::clean() {
  if (background_) background_->removeFromParent();
  background_.reset();
  scroller_->clean();
  Visual::clean();
}

void ComboFieldList::show() {
  container_->setVisible(true);
  doResize();
  scroller_->update(nullptr);
  Visual::show();
}

void ComboFieldList::hide() {
  // Switches visibility alone, so the rows and the stage subscription remain for the next show.
  container_->setVisible(false);
}

// Subscriptions end before the members their handlers use are released. The destroyed check in the
// row's click handler matters after this, because pick reads the scroller without a null test.
void ComboFieldList::teardown() {
  ownPress_.cancel();
  addedToStage_.cancel();
  stagePress_.cancel();
  lookup_.clear();
  combo_.reset();
  background_.reset();
  list_.reset();
  scroller_.reset();
  Visual::teardown();
}

}  // namespace qv
