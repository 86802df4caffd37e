// The zones', piles' and phases' wire names are spelled in the battle's model folder only: every
// other source reaches them through ZoneId, DeckNames and Phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/board/DeckNames.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Gate {
  std::set<std::string> names;       // as quoted texts
  std::vector<std::string> folders;  // where they may not appear
};

// Every quoted text of the line (a quote escaped inside one is not looked at: none of the names
// holds one).
std::vector<std::string> quotedTexts(const std::string& line) {
  std::vector<std::string> texts;
  for (auto open = line.find('"'); open != std::string::npos;) {
    auto close = line.find('"', open + 1);
    if (close == std::string::npos) break;
    texts.push_back(line.substr(open + 1, close - open - 1));
    open = line.find('"', close + 1);
  }
  return texts;
}

std::vector<std::string> offences(const Gate& gate) {
  std::vector<std::string> found;
  const fs::path root = QUARVYN_SOURCE_DIR;
  for (const auto& folder : gate.folders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const auto relative = fs::relative(entry.path(), root).generic_string();
      if (relative.starts_with("game/board/")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        for (const auto& text : quotedTexts(line))
          if (gate.names.contains(text))
            found.push_back(relative + ":" + std::to_string(number) + " " + text);
    }
  }
  return found;
}

TEST(BoardNamesGateTest, ZonePileAndPhaseNamesAreSpelledOnlyInTheModel) {
  Gate zonesAndPiles{.folders = {"platform", "core", "assets", "ui", "game", "threeD", "hud", "shell",
                                 "heroes", "play", "market", "app", "bench", "tools"}};
  for (Side side : {Side::Hero, Side::Opponent})
    for (ZoneKind kind : ZoneId::kinds()) zonesAndPiles.names.insert(ZoneId{side, kind}.wireName());
  for (DeckId deck : {DeckId::HeroPlay, DeckId::OpponentPlay, DeckId::HeroCollector,
                      DeckId::OpponentCollector, DeckId::Random})
    zonesAndPiles.names.insert(std::string(DeckNames::name(deck)));
  // The phase names are common words elsewhere (a skin's "draw", a hero's "attack" stat): they are
  // gated where the battle is played.
  Gate phases{.folders = {"game/manager", "game/service", "game/objective", "game/deck", "game/finder",
                          "game/tutorial", "threeD/table", "threeD/tutorial", "threeD/collision",
                          "app/script", "hud", "shell/sections"}};
  for (Phase phase : allPhases()) phases.names.insert(std::string(phaseName(phase)));
  ASSERT_EQ(zonesAndPiles.names.size(), 17u);
  ASSERT_EQ(phases.names.size(), 5u);
  for (const auto* gate : {&zonesAndPiles, &phases})
    for (const auto& place : offences(*gate)) ADD_FAILURE() << place << ": a name the model owns";
}

}  // namespace
}  // namespace qv
