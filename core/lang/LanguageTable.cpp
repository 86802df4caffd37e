/*
 * Finds a text inside one JSON table and fills in its arguments, giving a null pointer or an empty
 * string when a lookup fails. text() fetches the entry by key, walks into it one step() at a time
 * as the selector says, and hands the result to format().
 */
#include "core/lang/LanguageTable.h"

#include "core/util/StringUtil.h"

namespace qv {

std::string LanguageTable::format(const Json& entry, const std::vector<Json>& args) {
  if (!entry.is_string()) return {};
  const std::string& text = entry.get_ref<const std::string&>();
  // Without arguments the text skips sprintf, so a percent sign in it stays as written.
  if (text.empty() || args.empty()) return text;
  return StringUtil::sprintf(text, args);
}

const Json* LanguageTable::step(const Json& container, const Json& step) {
  if (container.is_array()) {
    if (!step.is_number()) return nullptr;
    double position = step.get<double>();
    // Checked before the cast, which cuts the fraction: in a list of 3, position 1.9 gives element
    // 1 and position 3 gives null.
    if (position < 0 || position >= static_cast<double>(container.size())) return nullptr;
    return &container[static_cast<std::size_t>(position)];
  }
  if (container.is_object()) {
    auto it = container.find(toPlainText(step));
    return it == container.end() ? nullptr : &*it;
  }
  return nullptr;
}

const Json* LanguageTable::node(const Json& table, const std::string& key) {
  if (!table.is_object()) return nullptr;
  auto it = table.find(key);
  return it == table.end() ? nullptr : &*it;
}

bool LanguageTable::has(const Json& table, const std::string& key) {
  const Json* entry = node(table, key);
  return entry && isTruthy(*entry);
}

std::string LanguageTable::text(const Json& table, const std::string& key, const Json& selector,
                                const std::vector<Json>& args) {
  const Json* entry = node(table, key);
  // An entry that is itself a text ignores the selector.
  if (!entry || entry->is_string()) return entry ? format(*entry, args) : std::string();
  if (!entry->is_array() && !entry->is_object()) return {};
  if (selector.is_array()) {
    const Json* current = entry;
    for (const Json& part : selector) {
      current = step(*current, part);
      if (!current || current->is_null()) return {};
      // The first text on the path ends the walk: if a leads to b and b is a text, the path a, b,
      // c returns that text and c is not used.
      if (current->is_string()) return format(*current, args);
      if (!current->is_array() && !current->is_object()) return {};
    }
    return {};  // the path ran out before reaching a text
  }
  // A null selector counts as position 0.
  const Json* element = step(*entry, selector.is_null() ? Json(0) : selector);
  return element ? format(*element, args) : std::string();
}

}  // namespace qv
