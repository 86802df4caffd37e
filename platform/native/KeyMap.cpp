#include "platform/native/KeyMap.h"

#include <SDL.h>

namespace qv {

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
  switch (sdlKey) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return kEnter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return kEscape;
    case SDLK_SPACE: return kSpace;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: return 0;
  }
}

}  // namespace qv
