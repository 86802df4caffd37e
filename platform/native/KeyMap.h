#pragma once

#include <cstdint>

namespace qv {

// Translates SDL keys into the key codes the game's key handlers compare against.
class KeyMap {
 public:
  // The back key's code: the phone's hardware back key and its desktop alias both report it.
  static constexpr int kBack = 4;
  static constexpr int kEnter = 13;
  static constexpr int kEscape = 27;
  static constexpr int kSpace = 32;

  // Letters 65-90 (upper case), digits 48-57, keypad digits 96-105, Backspace 8, Tab 9, Enter 13
  // (main and keypad), Shift 16, Ctrl 17, Alt 18, Escape 27, Space 32, Page Up/Down 33/34, End 35,
  // Home 36, arrows 37-40 (left, up, right, down), Insert 45, Delete 46, F1-F12 112-123; 0 for other
  // keys. The back key and its alias give kBack.
  static int keyCode(std::int32_t sdlKey, std::uint16_t modifiers);

  // The hardware back key (SDL's AC Back), or on a desktop keyboard Alt+Left (without Ctrl or the
  // system key): it is nobody's text-editing key and none of the battle table's hot keys.
  static bool isBack(std::int32_t sdlKey, std::uint16_t modifiers);
};

}  // namespace qv
