#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/lang/LangFile.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Every language key the client's code looks up, read from its sources, against the test world's
// English and German files: a key the files lack shows the player nothing (or a skin's English).

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path& sourceRoot() {
  static const fs::path root = QUARVYN_SOURCE_DIR;
  return root;
}

// Key to the first place that looks it up.
using KeyPlaces = std::map<std::string, std::string>;

// The forms a look-up takes in the code, each capturing the key.
const std::vector<std::regex>& lookUpForms() {
  static const std::string key = R"re("([a-z][a-z0-9]*(?:_[a-z0-9]+)+)")re";
  // Arguments before the key: anything but a string, an end of statement or a nested call's end.
  static const std::string before = R"re((?:[^;"()]|\([^()"]*\))*?)re";
  static const std::vector<std::regex> forms = {
      // The text look-ups and the labels they fill: the first key among the arguments. (The tip
      // queue's codes are left out: a tip the language has no text for is not shown.)
      std::regex(
          R"re(\b(?:languageText|languageTextOr|applyTextLabel|applyButtonLabel|AppHost::text|warnText|)re"
          R"re(headerOr|combo|volumeField|setMultilang|labelText)\()re" +
          before + key),
      // A skin part's label or tool tip and a hub button: the part's name, then the key.
      std::regex(R"re(\b(?:SkinParts::label|SkinParts::labelButton|button|toolTipAt)\()re" + before +
                 R"re("[^"]*",\s*)re" + key),
      // Keys kept in named constants and in configs.
      std::regex(R"re(constexpr[^=;]*\bk\w*(?:Text|Key|Header|Heading|Label|ToolTip)\w*\s*=\s*)re" + key),
      std::regex(R"re(\.(?:header|toolTip|tip|label|labelKey)\s*=\s*)re" + key),
      // A key with the English shown before any language is loaded.
      std::regex(R"re(\{\{?)re" + key + R"re(,\s*"(?:[A-Z][^"]*|[^"]* [^"]*)"\})re"),
  };
  return forms;
}

KeyPlaces keysTheClientLooksUp() {
  static const char* const kLayers[] = {"app", "core",  "ui",     "assets", "game",  "threeD",
                                        "hud", "shell", "heroes", "play",   "market"};
  KeyPlaces keys;
  for (const char* layer : kLayers) {
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot() / layer)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::istringstream lines(readFile(entry.path()));
      int number = 0;
      for (std::string line; std::getline(lines, line);) {
        ++number;
        // A look-up names its key on the line of its call; most lines hold no key at all.
        if (line.find('"') == std::string::npos || line.find('_') == std::string::npos) continue;
        for (const auto& form : lookUpForms())
          for (std::sregex_iterator it(line.begin(), line.end(), form), end; it != end; ++it)
            keys.emplace((*it)[1].str(),
                         fs::relative(entry.path(), sourceRoot()).string() + ":" + std::to_string(number));
      }
    }
  }
  return keys;
}

Json worldTable(const char* code) {
  const auto file = sourceRoot() / "tools/testserver/world/http/data/lang" / (std::string(code) + ".txt");
  auto parsed = LangFile::parse(readFile(file));
  return parsed ? parsed->table : Json();
}

TEST(ClientLanguageKeysTest, EveryKeyTheClientLooksUpIsInTheWorldsEnglishAndGerman) {
  const KeyPlaces keys = keysTheClientLooksUp();
  // The scan finds the look-ups it was written for; an empty or tiny set means a form broke.
  ASSERT_GT(keys.size(), 150u);
  for (const char* code : {"en", "de"}) {
    const Json table = worldTable(code);
    ASSERT_TRUE(table.is_object()) << code << ".txt does not read";
    for (const auto& [key, place] : keys)
      EXPECT_TRUE(table.contains(key)) << code << ".txt lacks \"" << key << "\", looked up at " << place;
  }
}

TEST(ClientLanguageKeysTest, TheScanFindsEachFormOfLookUp) {
  const KeyPlaces keys = keysTheClientLooksUp();
  for (const char* key :
       {"play_page_ranking_btn", "login_heading", "game_manager_game_pause_alert", "grid_column_user_name",
        "tip_top_bar_home", "top_bar_prompt_logout", "skill_attributes"})
    EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
}  // namespace qv
