/*
 * SDL key codes and modifiers are translated to the numeric codes that key handlers compare, and
 * the recognition of Back is checked against the same table. A second test tries keys that must
 * never count as Back.
 */
#include "platform/native/KeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(KeyMapTest, KeysGiveTheCodesTheHandlersCompare) {
  struct Case {
    SDL_Keycode key;
    Uint16 mods;
    int code;
  };
  // Letters give their capital's code with or without Shift: SDLK_a is 97 but yields 65. Keypad
  // digits have a range of their own, 96 to 105, while both Enter keys share 13. Alt with Left
  // means Back, but adding Ctrl makes it a plain 37 again. A key without a mapping gives 0.
  const Case cases[] = {
      {SDLK_a, KMOD_NONE, 65},
      {SDLK_z, KMOD_SHIFT, 90},
      {SDLK_h, KMOD_NONE, 72},
      {SDLK_0, KMOD_NONE, 48},
      {SDLK_9, KMOD_CTRL, 57},
      {SDLK_KP_0, KMOD_NONE, 96},
      {SDLK_KP_9, KMOD_NONE, 105},
      {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_KP_ENTER, KMOD_NONE, 13},
      {SDLK_ESCAPE, KMOD_NONE, 27},
      {SDLK_SPACE, KMOD_NONE, 32},
      {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_LEFT, KMOD_NONE, 37},
      {SDLK_DOWN, KMOD_NONE, 40},
      {SDLK_F1, KMOD_NONE, 112},
      {SDLK_F12, KMOD_NONE, 123},
      {SDLK_AC_BACK, KMOD_NONE, KeyMap::kBack},
      {SDLK_LEFT, KMOD_LALT, KeyMap::kBack},
      {SDLK_LEFT, KMOD_RALT, KeyMap::kBack},
      {SDLK_LEFT, KMOD_LALT | KMOD_LCTRL, 37},
      {SDLK_LEFT, KMOD_LCTRL, 37},
      {SDLK_SEMICOLON, KMOD_NONE, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyMap::keyCode(c.key, c.mods), c.code) << SDL_GetKeyName(c.key) << " mods " << c.mods;
    // The two functions must agree on every row, so a change to one needs the other.
    EXPECT_EQ(KeyMap::isBack(c.key, c.mods), c.code == KeyMap::kBack) << SDL_GetKeyName(c.key);
  }
}

// Alt is left out of the modifiers because Alt with Left does mean Back. The int casts give the
// list one element type, since combining two flags yields an int.
TEST(KeyMapTest, NoBattleHotKeyOrEditingKeyIsTheBackAlias) {
  // The table's keys (digits with and without Ctrl, H, R, T, Enter, Escape, Space) and the
  // editing keys (Backspace, Delete, arrows, Home, End, with Ctrl or Shift) never mean Back.
  for (SDL_Keycode key :
       {SDLK_1, SDLK_0, SDLK_KP_5, SDLK_h, SDLK_r, SDLK_t, SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE,
        SDLK_BACKSPACE, SDLK_DELETE, SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END})
    for (int mods : {int{KMOD_NONE}, int{KMOD_LCTRL}, int{KMOD_LSHIFT}, KMOD_LCTRL | KMOD_LSHIFT})
      EXPECT_FALSE(KeyMap::isBack(key, static_cast<Uint16>(mods))) << SDL_GetKeyName(key) << " mods " << mods;
}

}  // namespace
}  // namespace qv
