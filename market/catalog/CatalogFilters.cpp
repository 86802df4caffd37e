/*
 * Converts the server's rows into option lists for the filter fields, and a field's value back
 * into a request parameter. The public list methods pass their rows through named, and those that
 * need general choices then put them in front with withChoices.
 */
#include "market/catalog/CatalogFilters.h"

#include <algorithm>

#include "game/reference/CardClass.h"
#include "game/reference/ComboSize.h"
#include "game/reference/ComboType.h"
#include "game/reference/HeroClass.h"
#include "game/reference/Race.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The server's rows, each named by the record its row makes.
template <class Record>
Json named(const Json& rows) {
  // Input that is no array gives an empty list, and elements that are no objects are dropped.
  Json options = Json::array();
  if (rows.is_array())
    for (const auto& row : rows)
      if (row.is_object()) {
        Json option = row;
        // Replaces any name the row carries; its other keys survive, so a field can take its value
        // from id or code.
        option["name"] = Record(row).name;
        options.push_back(std::move(option));
      }
  return options;
}

Json allChoice(const std::string& valueKey) {
  Json option = {{"name", ClipUtil::languageText("combo_item_all")}};
  option[valueKey] = nullptr;
  return option;
}

Json withChoices(Json named, bool common) {
  Json options = Json::array({allChoice("id")});
  if (common)
    options.push_back(
        {{"id", CatalogFilters::kCommonValue}, {"name", ClipUtil::languageText("combo_item_common")}});
  for (auto& option : named) options.push_back(std::move(option));
  return options;
}
}  // namespace

Json CatalogFilters::cardClasses(const Json& rows) {
  Json options = named<CardClass>(rows);
  std::reverse(options.begin(), options.end());
  return options;
}

Json CatalogFilters::races(const Json& rows) {
  return withChoices(named<Race>(rows), true);
}

Json CatalogFilters::characterClasses(const Json& rows) {
  return withChoices(named<HeroClass>(rows), true);
}

Json CatalogFilters::comboSizes(const Json& rows) {
  return named<ComboSize>(rows);
}

Json CatalogFilters::comboTypes(const Json& rows) {
  return withChoices(named<ComboType>(rows), false);
}

Json CatalogFilters::sent(const std::string& value) {
  // The common choice's text "null" is not empty, so it goes out as a string, distinct from the
  // JSON null.
  return value.empty() ? Json(nullptr) : Json(value);
}

}  // namespace qv
