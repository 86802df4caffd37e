/*
 * Turns card rows into stacks, lays them out in a scrolled grid and narrows that grid by two
 * selects. The layout owns the current set of stacks: counts, lookups, names and select options
 * are all read back from it, and stacks the filter hides stay in it. A pick in a select starts a
 * layout pass, which calls back into the filter here. Adding or dropping a stack updates neither
 * options nor names nor the shown order, so a caller follows such changes with refreshSelects,
 * nameStacks and relayout.
 */
#include "heroes/organizer/OrganizerZone.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/card/Card.h"
#include "heroes/cards/CardButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/component/ComponentEvent.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/MatrixLayout.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

constexpr double kRowGap = 10;

// The first card speaks for the whole stack, since a stack holds cards of one id. Null for a
// missing or empty stack, which callers check before reading it.
const Card* firstCard(const OrganizerZone::Stack& stack) {
  return stack && !stack->cards.empty() ? stack->cards.front().get() : nullptr;
}

// Given as text because it is compared with the select's value, which is a string; a card without
// a class gives an empty text and so never matches a chosen class.
std::string classOf(const Card& card) {
  const Json& row = card.params();
  return row.contains("card_class_id") ? toPlainText(row["card_class_id"]) : std::string();
}

std::string classLabelOf(const Card& card) {
  const Json& row = card.params();
  return row.contains("cardClassName") && row["cardClassName"].is_string()
             ? row["cardClassName"].get<std::string>()
             : std::string();
}

// The card's value of an attribute; 0 when it has none.
double attributeOf(const Card& card, const std::string& code) {
  if (!card.attributes.is_object() || !card.attributes.contains(code)) return 0;
  const Json& value = card.attributes[code];
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    try {
      // Reads the leading number of the text, so "12 points" counts as 12; text without one, or
      // out of range, throws and counts as 0.
      return std::stod(value.get<std::string>());
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

// The empty value is the mark of this option: the filter takes it as no restriction, and both
// refreshes skip it when they collect options to remove.
Json allOption() {
  return Json{{"value", ""}, {"label", ClipUtil::languageText("combo_item_all")}};
}

std::shared_ptr<ComboField> makeSelect(const std::shared_ptr<MatrixLayout>& layout) {
  ComboField::Config config;
  config.options = Json::array({allOption()});
  // Held weakly, so a select that outlives the zone does not keep the layout alive; a pick after
  // that does nothing.
  std::weak_ptr<MatrixLayout> zone = layout;
  // A pick lays the zone out again, which applies its filter.
  config.change = [zone](ControlEvent&) {
    if (auto held = zone.lock(); held && held->onScreen()) held->doItemsLayout();
  };
  return ComboField::create(config);
}

}  // namespace

OrganizerZone::OrganizerZone(Config config) : config_(std::move(config)) {
  MatrixLayout::Config matrix;
  matrix.autoColumns = true;
  matrix.autoSpacing = true;
  matrix.marginInside = static_cast<int>(kRowGap);
  // The filter reads the selects anew at each layout pass, through a bare pointer to this zone, so
  // no pass may run once the zone is gone.
  matrix.filter = std::make_shared<LayoutGrepFilter>(
      LayoutGrepFilter::Config{.onApply = [this](const Layout::Items& items) { return filter(items); }});
  layout_ = MatrixLayout::create(matrix);
  ScrollableLayout::Config scroll;
  scroll.item = layout_;
  scroller_ = ScrollableLayout::create(scroll);
  // The selects come after the layout because each takes a reference to it for its change handler.
  classSelect_ = makeSelect(layout_);
  attributeSelect_ = makeSelect(layout_);
}

OrganizerZone::~OrganizerZone() {
  destroy();
}

// Two rows {id 7, code "a", level 1} and {id 7, level 2} give one group whose second row is {id 7,
// code "a", level 2}. Rows without an id all fall under id 0, and entries that are not objects are
// skipped.
std::vector<Json> OrganizerZone::groupCards(const Json& rows) {
  std::vector<Json> groups;
  std::map<int, std::size_t> groupOf;
  std::map<int, Json> firstRow;
  if (!rows.is_array()) return groups;
  for (const auto& given : rows) {
    if (!given.is_object()) continue;
    const int id = given.value("id", 0);
    Json row = given;
    if (auto first = firstRow.find(id); first == firstRow.end()) {
      // Kept as it came, before any completion; if this first row has no code either, later rows
      // without one stay without.
      firstRow[id] = given;
    } else if (!given.contains("code")) {
      row = first->second;
      row.update(given);
    }
    auto found = groupOf.find(id);
    if (found == groupOf.end()) {
      // An index rather than a pointer, because adding a group can move the vector's elements.
      groupOf[id] = groups.size();
      groups.push_back(Json::array());
      found = groupOf.find(id);
    }
    groups[found->second].push_back(std::move(row));
  }
  return groups;
}

// Builds the stack only; the caller puts it in the zone with append. Every stack gets the zone's
// swipe callbacks here, so one made another way would not report its moves.
OrganizerZone::Stack OrganizerZone::makeStack(std::vector<std::shared_ptr<Card>> cards, int maxLength) const {
  CardButton::Config config;
  config.cards = std::move(cards);
  config.maxLength = maxLength;
  config.maxheight = kStackMaxHeight;
  config.autoSize = true;
  config.swipe = config_.swipe;
  config.swipeEnd = config_.swipeEnd;
  return CardButton::create(config);
}

// Adds to whatever the layout already holds and does not look for ids that are there, so it
// belongs on an empty zone. The selects are not refreshed here.
void OrganizerZone::fill(const Json& rows, int maxLength) {
  Stacks built;
  for (const auto& group : groupCards(rows)) {
    std::vector<std::shared_ptr<Card>> cards;
    for (const auto& row : group) cards.push_back(std::make_shared<Card>(row));
    built.push_back(makeStack(std::move(cards), maxLength));
  }
  // Stable, so stacks of different ids that share a name keep the order in which their ids first
  // appeared in the rows.
  std::stable_sort(built.begin(), built.end(),
                   [](const Stack& a, const Stack& b) { return a->cardName() < b->cardName(); });
  for (const auto& stack : built) layout_->add(stack);
  // A snapshot: later appends and drops leave it as it is, so it can still hold stacks that are no
  // longer in the zone.
  firstBuilt_ = std::move(built);
  nameStacks();
}

void OrganizerZone::nameStacks() {
  if (config_.stackName.empty()) return;
  // The place advances only for stacks that have a graphic: with the name "s" and three stacks,
  // the second without a graphic, the others become "s1" and "s2".
  int place = 0;
  for (const auto& stack : stacks())
    if (stack->graphic()) stack->graphic()->setName(config_.stackName + std::to_string(++place));
}

void OrganizerZone::append(const Stack& stack) {
  layout_->add(stack);
}

// The stack leaves the layout before it is destroyed, so the layout never holds a destroyed one.
// For a stack that is to live on in another zone this is the wrong call.
void OrganizerZone::drop(const Stack& stack) {
  if (!stack) return;
  layout_->remove(stack);
  stack->destroy();
}

// Built anew at each call, so a caller may append or drop while walking the result. Empty once the
// zone is destroyed.
OrganizerZone::Stacks OrganizerZone::stacks() const {
  Stacks all;
  if (!layout_) return all;
  for (const auto& item : layout_->items())
    if (auto stack = std::dynamic_pointer_cast<CardButton>(item)) all.push_back(stack);
  return all;
}

bool OrganizerZone::holds(const Stack& stack) const {
  return layout_ && layout_->contains(stack);
}

OrganizerZone::Stack OrganizerZone::findStack(int cardId) const {
  for (const auto& stack : stacks())
    if (const Card* card = firstCard(stack); card && card->id == cardId) return stack;
  return nullptr;
}

int OrganizerZone::cardCount() const {
  int count = 0;
  for (const auto& stack : stacks()) count += static_cast<int>(stack->cards.size());
  return count;
}

std::vector<std::string> OrganizerZone::uids() const {
  std::vector<std::string> all;
  for (const auto& stack : stacks())
    for (const auto& uid : stack->getUids()) all.push_back(uid);
  return all;
}

// Runs the filter itself instead of asking what was last laid out, so the answer is right even off
// screen or before the next layout pass.
OrganizerZone::Stacks OrganizerZone::shownStacks() const {
  Stacks shown;
  if (!layout_) return shown;
  for (const auto& item : filter(layout_->items()).list)
    if (auto stack = std::dynamic_pointer_cast<CardButton>(item)) shown.push_back(stack);
  return shown;
}

// Both choices must hold for a stack to be shown. With no choice the items pass untouched and in
// their own order. With an attribute chosen and values 5, 0 and 3, the result is 3, 5 and the 0 is
// hidden; a negative value is shown and comes first.
LayoutGrepFilter::Result OrganizerZone::filter(const Layout::Items& items) const {
  const std::string chosenClass = classSelect_ ? classSelect_->value() : std::string();
  const std::string chosenAttribute = attributeSelect_ ? attributeSelect_->value() : std::string();
  if (chosenClass.empty() && chosenAttribute.empty()) return {items, {}};
  LayoutGrepFilter::Result result;
  for (const auto& item : items) {
    const Card* card = firstCard(std::dynamic_pointer_cast<CardButton>(item));
    const bool shown = card && (chosenClass.empty() || classOf(*card) == chosenClass) &&
                       (chosenAttribute.empty() || attributeOf(*card, chosenAttribute) != 0);
    (shown ? result.list : result.hideList).push_back(item);
  }
  // Only the shown list is sorted: each item in it has passed the card check above, so the
  // comparison may dereference its first card.
  if (!chosenAttribute.empty())
    std::stable_sort(result.list.begin(), result.list.end(), [&](const auto& a, const auto& b) {
      return attributeOf(*firstCard(std::static_pointer_cast<CardButton>(a)), chosenAttribute) <
             attributeOf(*firstCard(std::static_pointer_cast<CardButton>(b)), chosenAttribute);
    });
  return result;
}

void OrganizerZone::refreshSelects() {
  refreshClasses();
  refreshAttributes();
}

// Options that no longer match go, new ones are added at the end; the all option stays, and a
// removed choice keeps filtering until another option is picked.
void OrganizerZone::refreshClasses() {
  if (!classSelect_) return;
  // Keyed by class id, so the first stack of a class supplies the label; new options are added in
  // text order of the id, "10" before "2".
  std::map<std::string, std::string> present;
  for (const auto& stack : stacks())
    if (const Card* card = firstCard(stack); card && !classOf(*card).empty())
      present.emplace(classOf(*card), classLabelOf(*card));
  // Collected first and removed in one go, so the option list does not change while it is being
  // walked.
  std::vector<std::string> gone;
  for (const auto& option : classSelect_->options())
    if (!option->value().empty() && !present.count(option->value())) gone.push_back(option->value());
  classSelect_->removeOptions(gone);
  for (const auto& [value, label] : present)
    if (!classSelect_->hasOption(value)) classSelect_->addOption({{"value", value}, {"label", label}});
}

// Codes come from each stack's first card whatever their value, so an attribute that is 0 on every
// card is still offered, and picking it hides every stack.
void OrganizerZone::refreshAttributes() {
  if (!attributeSelect_) return;
  std::set<std::string> present;
  for (const auto& stack : stacks())
    if (const Card* card = firstCard(stack); card && card->attributes.is_object())
      for (const auto& [code, value] : card->attributes.items()) present.insert(code);
  std::vector<std::string> gone;
  for (const auto& option : attributeSelect_->options())
    if (!option->value().empty() && !present.count(option->value())) gone.push_back(option->value());
  attributeSelect_->removeOptions(gone);
  // The label comes first in the pair so that the sort goes by what the user reads, then by code.
  // Only the new options are sorted; they follow those already in the select.
  std::vector<std::pair<std::string, std::string>> added;
  for (const auto& code : present)
    if (!attributeSelect_->hasOption(code))
      added.emplace_back(ClipUtil::languageTextOr("attributes", code, Json::array({code, 0})), code);
  std::sort(added.begin(), added.end());
  for (const auto& [label, code] : added) attributeSelect_->addOption({{"value", code}, {"label", label}});
}

void OrganizerZone::relayout() {
  if (layout_ && layout_->onScreen()) layout_->doItemsLayout();
}

void OrganizerZone::announceSize() {
  if (!layout_) return;
  ComponentEvent event(ComponentEvent::ON_CONTENT_DIMENSIONS_UPDATE);
  layout_->dispatchEvent(event);
}

// Can run twice, once by the owner and again from the destructor. Afterwards the queries answer as
// for an empty zone, but fill, append and drop need a live layout and must not follow it.
void OrganizerZone::destroy() {
  firstBuilt_.clear();
  classSelect_.reset();
  attributeSelect_.reset();
  scroller_.reset();
  layout_.reset();
}

}  // namespace qv
