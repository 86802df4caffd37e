#pragma once

#include <functional>
#include <string>

namespace qv {

// The music the sections start and stop: "menu" in the lobby, "battle" in the battle. The music
// player's layer installs the two calls at start-up; until then they do nothing.
class SectionMusic {
 public:
  using Play = std::function<void(const std::string& playlist)>;
  using Stop = std::function<void()>;

  static constexpr const char* kMenu = "menu";
  static constexpr const char* kBattle = "battle";

  static void install(Play play, Stop stop);
  static void play(const std::string& playlist);
  static void stop();
  static void resetForTesting() { install(nullptr, nullptr); }
};

}  // namespace qv
