#include "platform/native/KeyMap.h"

#include <SDL.h>

namespace qv {

namespace {

struct NamedKey {
  SDL_Keycode key;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_RETURN, KeyMap::kEnter},
    {SDLK_RETURN2, KeyMap::kEnter},
    {SDLK_KP_ENTER, KeyMap::kEnter},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_ESCAPE, KeyMap::kEscape},
    {SDLK_SPACE, KeyMap::kSpace},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
};

}  // namespace

bool KeyMap::isBack(std::int32_t sdlKey, std::uint16_t modifiers) {
  if (sdlKey == SDLK_AC_BACK) return true;
  return sdlKey == SDLK_LEFT && (modifiers & KMOD_ALT) && !(modifiers & (KMOD_CTRL | KMOD_GUI));
}

int KeyMap::keyCode(std::int32_t sdlKey, std::uint16_t modifiers) {
  if (isBack(sdlKey, modifiers)) return kBack;
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return '0' + (sdlKey - SDLK_0);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return 112 + (sdlKey - SDLK_F1);
  if (sdlKey == SDLK_KP_0) return 96;
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return 97 + (sdlKey - SDLK_KP_1);
  for (const auto& [key, code] : kNamedKeys)
    if (key == sdlKey) return code;
  return 0;
}

}  // namespace qv
