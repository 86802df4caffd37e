#include "ui/base/ZOrder.h"

#include <array>
#include <limits>

namespace qv {

int ZOrder::bandAbove(int value) {
  static constexpr std::array bands = {BACKGROUND, RENDER,    RENDER_HELPER,          PRELOADER,
                                       WINDOW,     TOOL_BAR,  IMPORTANT_WINDOW,       MODAL_WINDOW,
                                       IMPORTANT_MODAL_WINDOW, IMPORTANT_TOOL_BAR, TOOL_WINDOW,
                                       CLOSEUPS,   TIPS,      PROMPT,                 CONTROLS};
  for (int band : bands)
    if (band > value) return band;
  return std::numeric_limits<int>::max() / 2;
}

}  // namespace qv
