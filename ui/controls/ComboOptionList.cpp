/*
 * Holds a combo's rows as plain values in a vector and records showing and hiding as flags,
 * without drawing. A row's index equals its position: adding takes the next number and removing
 * renumbers the rest. Callers get copies, so changing a returned row leaves the stored one as it
 * was.
 */
#include "ui/controls/ComboOptionList.h"

#include <algorithm>

#include "ui/controls/ComboField.h"

namespace qv {

ComboOptionList::ComboOptionList(const std::shared_ptr<ComboField>& combo) : combo_(combo) {}

void ComboOptionList::setOptions(const std::vector<Json>& records) {
  rows_.clear();
  for (const Json& record : records) addOption(record);
}

ComboOption ComboOptionList::addOption(const Json& record) {
  ComboField::Mapping mapping;
  // Without a living combo the default keys "value" and "label" apply.
  if (auto combo = combo_.lock()) mapping = combo->mapping();
  auto field = [&record](const std::string& key) {
    // A record that is no object or lacks the key still makes a row, with an empty string there.
    return record.is_object() && record.contains(key) ? toPlainText(record[key]) : std::string();
  };
  ComboOption row{length(), field(mapping.value), field(mapping.label)};
  rows_.push_back(row);
  return row;
}

std::vector<ComboOption>::const_iterator ComboOptionList::find(const std::string& value) const {
  auto newest = std::find_if(rows_.rbegin(), rows_.rend(), [&](const ComboOption& row) { return row.value == value; });
  // base() points one past the match. For values a, b, a, a search for a has base() at 3, and prev
  // gives row 2.
  return newest == rows_.rend() ? rows_.end() : std::prev(newest.base());
}

std::optional<ComboOption> ComboOptionList::removeOption(const std::string& value) {
  auto row = find(value);
  if (row == rows_.end()) return std::nullopt;
  // Copied before the erase invalidates the iterator; the copy keeps its old index.
  ComboOption removed = *row;
  rows_.erase(row);
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].index = static_cast<int>(i);
  return removed;
}

bool ComboOptionList::hasOption(const std::string& value) const { return find(value) != rows_.end(); }

std::optional<ComboOption> ComboOptionList::getOption(const std::string& value) const {
  auto row = find(value);
  if (row == rows_.end()) return std::nullopt;
  return *row;
}

std::optional<ComboOption> ComboOptionList::getOptionByIndex(int index) const {
  if (index < 0 || index >= length()) return std::nullopt;
  return rows_[static_cast<std::size_t>(index)];
}

std::optional<ComboOption> ComboOptionList::getOptionByLabel(const std::string& label) const {
  // Searches from the front, so among equal labels the oldest row wins, unlike the lookup by
  // value.
  auto row = std::find_if(rows_.begin(), rows_.end(), [&](const ComboOption& option) { return option.label == label; });
  if (row == rows_.end()) return std::nullopt;
  return *row;
}

}  // namespace qv
