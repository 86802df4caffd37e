#pragma once

#include <memory>

#include "ui/base/WindowIndex.h"

namespace qv {

class DisplayObjectContainer;
class Visual;

// The stacking bands of everything on screen: a visual names its band in its zOrder, and higher
// stands above lower on the same layer. ZOrder keeps the tracked visuals of each layer stacked in
// band order, whatever the order in which they were rendered.
class ZOrder {
 public:
  ZOrder() = delete;

  static constexpr int IGNORE = -1;  // not tracked: drawn where added, never moved
  static constexpr int BACKGROUND = 1;
  static constexpr int RENDER = 100;
  static constexpr int RENDER_HELPER = 200;
  static constexpr int PRELOADER = 300;
  static constexpr int WINDOW = 400;
  static constexpr int TOOL_BAR = 10000;
  static constexpr int IMPORTANT_WINDOW = 10100;
  static constexpr int MODAL_WINDOW = 10200;
  static constexpr int IMPORTANT_MODAL_WINDOW = 20000;
  static constexpr int IMPORTANT_TOOL_BAR = 30000;
  static constexpr int TOOL_WINDOW = 30100;
  static constexpr int CLOSEUPS = 30200;
  static constexpr int TIPS = 30300;
  static constexpr int PROMPT = 30400;
  static constexpr int CONTROLS = 40000;

  // Adds the visual to the layer's tracked list and re-stacks the layer.
  static void track(const std::shared_ptr<DisplayObjectContainer>& layer,
                    const std::shared_ptr<Visual>& visual);
  // Takes the visual out of the layer's list (when it is there) and re-stacks the layer.
  static void loose(const std::shared_ptr<DisplayObjectContainer>& layer, const Visual& visual);
  // Puts the layer's tracked visuals into ascending order of zOrder, ties kept in their present
  // stacking order, within the places they hold; untracked children keep their places.
  static void order(const std::shared_ptr<DisplayObjectContainer>& layer);
  static bool isTracked(const DisplayObjectContainer& layer, const Visual& visual);
  static void resetForTesting();

  // The named band just above a value (a very large value above the top band).
  static int bandAbove(int value);

  // The next window index of a band: the first of a run is base + 0, the next base + step, and
  // so on across all bands; held indices are renumbered rather than climb out of their band.
  static WindowIndex getNextWindowIndex(int base, int step = 2) { return WindowIndex::next(base, step); }
};

}  // namespace qv
