/*
 * Makes the name and description records that text panels read, either from a server row with its
 * language table or from two language keys.
 */
#include "shell/help/HelpTexts.h"

#include "ui/content/TextPanel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
std::string field(const Json& row, const char* key) {
  // A row that is no object, a missing key and a value that is not a string all give an empty
  // string, so callers test for emptiness alone.
  auto it = row.is_object() ? row.find(key) : row.end();
  return row.is_object() && it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

Json HelpTexts::translated(const Json& row, const std::string& table) {
  const std::string code = field(row, "code");
  std::string name = code.empty() ? std::string() : ClipUtil::languageText(table, Json::array({code, 0}));
  std::string description =
      code.empty() ? std::string() : ClipUtil::languageText(table, Json::array({code, 1}));
  // The two texts fall back separately: a table entry with a name but no description gives the
  // table's name over the row's own description.
  return {{"name", name.empty() ? field(row, "name") : name},
          {"description", description.empty() ? field(row, "description") : description}};
}

std::shared_ptr<TextPanel> HelpTexts::panel(const char* heading, const char* text) {
  return TextPanel::create(
      {.data = {{"name", ClipUtil::languageText(heading)}, {"description", ClipUtil::languageText(text)}}});
}

}  // namespace qv
