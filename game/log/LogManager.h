#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class EventDispatcher;

// The battle log: short HTML lines with font colours, oldest first. Values that come from players
// or the server (names, numbers) are escaped before they go into a line, so only the language
// texts and the fixed colour markup are ever read as markup.
class LogManager {
 public:
  static constexpr const char* DEFAULT_COLOR = "#DFC081";
  static constexpr const char* DEFAULT_HIGH_COLOR = "#cccc99";
  static constexpr const char* RED_COLOR = "#996666";
  static constexpr const char* RED_HIGH_COLOR = "#FF0000";
  static constexpr const char* GREEN_COLOR = "#669966";
  static constexpr const char* GREEN_HIGH_COLOR = "#00cc00";
  static constexpr const char* BLUE_COLOR = "#9999cc";
  static constexpr const char* BLUE_HIGH_COLOR = "#3366ff";
  static constexpr const char* kEffectText = "game_manager_log_effect";

  // What the effect summary reads of a hero before the stats change it.
  struct Side {
    std::string name;
    int maxHp = 0;
    int maxEp = 0;
  };

  LogManager() = delete;

  // Where each new line is announced ("onBattleLogUpdate"); held weakly.
  static void setBus(const std::shared_ptr<EventDispatcher>& bus);

  static void clear();
  static std::size_t length() { return messages().size(); }
  static const std::vector<std::string>& logMessages() { return messages(); }

  // A plain line: the markup given, in the default colour.
  static void log(const std::string& html);
  // Appends a finished line and announces it.
  static void addLogEntry(const std::string& html);
  // The effect lines of a stats push, compared with what the heroes hold before it applies.
  static void createEffectsLog(const Json& stats, const Side& hero, const Side& opponent);

  // The language text filled with fragments that are already safe: each made by `escape` or
  // `number`, never raw outside text.
  static std::string text(const std::string& key, const Json& selector,
                          const std::vector<std::string>& fragments);
  // A value as the log writes it: escaped, and in a bold font of the colour when one is given.
  static std::string number(const Json& value, const char* color = nullptr);
  static std::string escape(const Json& value);

 private:
  static std::vector<std::string>& messages();
  static void effectLine(const std::string& effect, const char* lineColor,
                         const std::vector<std::string>& args);
};

}  // namespace qv
