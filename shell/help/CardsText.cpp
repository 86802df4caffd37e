/*
 * Builds the card help once from its config, then lays it out in two passes. configure turns the
 * rows into child panels and stacks classes and attributes in one list. doSize fixes each part's x
 * and width, and place derives the y positions and total height from the heights that result.
 * doWrap repeats only the vertical step, so it relies on the widths an earlier doSize set.
 */
#include "shell/help/CardsText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include "platform/display/DisplayObjectContainer.h"

#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "hud/info/CardParamPanel.h"
#include "shell/help/CardTextCard.h"
#include "shell/help/HelpTexts.h"
#include "shell/help/StackedPanel.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// Bounds the demo cards and the attribute rows, each counted on its own; rows past it are dropped.
constexpr std::size_t kMaxRows = 200;

// A missing or null field reads as empty, and a value that is not a string is given as its JSON
// text, so the number 5 becomes "5".
std::string textOf(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::shared_ptr<TextPanel> heading(const char* key, const char* fallback) {
  return TextPanel::create(
      {.data = {{"name", ClipUtil::languageTextOr(key, fallback)}, {"description", ""}}});
}
}  // namespace

std::shared_ptr<CardsText> CardsText::create(const Config& config) {
  return make<CardsText>(config);
}

// A width of 600 gives 200; from 750 upwards the cap of 250 holds.
double CardsText::cardColumnWidth(double width) {
  return std::min(kMaxCardColumn, std::floor(width / 3));
}

// Accepts an object or an array, walking the values of either; anything else gives no rows. The
// cap applies before the sort, so the input order decides which rows stay.
std::vector<Json> CardsText::attributeRows(const Json& attributes) {
  std::vector<Json> rows;
  if (attributes.is_object() || attributes.is_array())
    for (const auto& row : attributes)
      if (row.is_object() && rows.size() < kMaxRows) rows.push_back(row);
  // Signs compare as text, so "9" comes before "10" in the descending order. Rows equal in both
  // keys keep their input order.
  std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
    std::string imageA = lower(textOf(a, "image")), imageB = lower(textOf(b, "image"));
    if (imageA != imageB) return imageA < imageB;
    return textOf(a, "sign") > textOf(b, "sign");
  });
  return rows;
}

void CardsText::configure(const Config& config) {
  Panel::configure(config);
  if (config.cardsList.is_array())
    for (const Json& row : config.cardsList)
      if (row.is_object() && cards_.size() < kMaxRows) cards_.push_back(CardTextCard::create({.card = row}));
  description_ = TextPanel::create(
      {.data = {{"name", ClipUtil::languageTextOr("card_help_description_header", "A card")},
                {"description", ClipUtil::languageText("card_help_description")}}});
  // The list shows its pieces in the order they are added, so each heading must go in just before
  // its rows.
  lists_ = StackedPanel::create();
  lists_->add(heading("card_help_class_header", "Card classes"));
  if (config.classesList.is_array())
    for (const Json& row : config.classesList)
      if (row.is_object())
        lists_->add(TextPanel::create({.data = HelpTexts::translated(row, "card_classes")}));
  lists_->add(heading("card_help_params_header", "Card attributes"));
  // Without a repository a null Json is passed on, which yields no rows and leaves the heading
  // alone.
  auto repository = AppManager::managers().get<DataRepository>();
  for (const Json& row : attributeRows(repository ? repository->getData("card_attribute") : Json()))
    lists_->add(CardParamPanel::create({.code = textOf(row, "code"), .withValue = false, .onDark = true}));
}

void CardsText::doSize() {
  const double column = cardColumnWidth(width());
  for (const auto& card : cards_) {
    card->setX(0);
    card->setWidth(column);
    card->doSize();
  }
  // At a width of 600 the column is 200, so the description starts at 210 and gets 390; without
  // cards it takes the full width.
  description_->setX(cards_.empty() ? 0 : column + kGap);
  description_->setWidth(width() - description_->x());
  description_->doSize();
  lists_->setX(0);
  lists_->setWidth(width());
  lists_->doSize();
  place();
  Panel::doSize();
}

// The cards are left out because their height follows from their width alone.
void CardsText::doWrap() {
  description_->doWrap();
  lists_->doWrap();
  place();
  Panel::doWrap();
}

// The cards down the left column, the explanation beside them, the lists below whichever is lower.
void CardsText::place() {
  double cardsBottom = 0;
  for (const auto& card : cards_) {
    card->setY(cardsBottom);
    cardsBottom += card->height() + kGap;
  }
  description_->setY(0);
  // cardsBottom already includes a gap after the last card. Two cards 300 high end at 620, so
  // beside a description of 400 the lists start at 620.
  const double top = std::max(cardsBottom, description_->height() + kGap);
  lists_->setY(top);
  setHeight(top + lists_->height());
}

void CardsText::render() {
  for (const auto& card : cards_) card->renderTo(graphic());
  description_->renderTo(graphic());
  lists_->renderTo(graphic());
  Panel::render();
}

void CardsText::teardown() {
  cards_.clear();
  description_.reset();
  lists_.reset();
  Panel::teardown();
}

}  // namespace qv
