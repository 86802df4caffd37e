/*
 * Supplies language texts from a table in memory, so tests can check messages against known
 * wording. JsonTexts looks a key up and, if the entry is a table itself, uses the selector to pick
 * one text from it; battleTexts() builds such a table. A lookup that finds no text gives an empty
 * string and does not fail.
 */
#pragma once

#include <memory>
#include <string>

#include "core/lang/TextSource.h"

namespace qv::test {

// Language texts from a JSON table: a text entry ignores the selector, a table entry is picked
// by name or position.
class JsonTexts : public TextSource {
 public:
  explicit JsonTexts(Json table) : table_(std::move(table)) {}
  std::string text(const std::string& key, const Json& selector) const override {
    auto entry = table_.find(key);
    if (entry == table_.end()) return {};
    if (entry->is_string()) return entry->get<std::string>();
    const Json* picked = nullptr;
    // Names pick from objects and whole numbers from arrays, counted from 0; a selector of the
    // other kind picks nothing. With battleTexts(), "game_manager_log_effect" and "heal" give "%s
    // heals%s".
    if (selector.is_string() && entry->is_object() && entry->contains(selector.get<std::string>()))
      picked = &(*entry)[selector.get<std::string>()];
    // A negative position becomes a huge unsigned number, fails the size check and so picks
    // nothing.
    if (selector.is_number_integer() && entry->is_array() && selector.get<std::size_t>() < entry->size())
      picked = &(*entry)[selector.get<std::size_t>()];
    return picked && picked->is_string() ? picked->get<std::string>() : std::string();
  }

 private:
  Json table_;
};

// The battle texts the tests read, with placeholders where the language has them.
inline Json battleTexts() {
  // The effect texts form an object, so they are picked by name. Several have no space before a
  // later %s, as in "%s heals%s": the value filled in has to bring its own leading space.
  return {{"game_manager_log_turn", "Turn %s"},
          {"game_manager_log_player_move", "%s moves"},
          {"game_table_turn_msg_header", "Turn %s"},
          {"game_table_turn_msg_text_your_turn", "Your move against %s"},
          {"game_table_turn_msg_text_opponent_turn", "%s moves"},
          {"game_manager_waiting_for_player", "Waiting for your opponent ..."},
          {"progress_window_downloading", "Downloading ..."},
          {"game_manager_log_effect",
           {{"reduce_absorb", "%s loses%s absorption"},
            {"absorb", "%s absorbs%s"},
            {"reduce_damage", "%s reduces damage by%s"},
            {"damage", "%s deals%s damage (attack %s)"},
            {"self_damage", "%s hurts itself for%s"},
            {"heal", "%s heals%s"},
            {"increase_hp", "%s gains%s hit points"},
            {"hp", "%s: hit points%s to%s"},
            {"ep", "%s: energy%s to%s"}}}};
}

}  // namespace qv::test
