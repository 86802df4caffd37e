#pragma once

namespace qv {

// The script action that puts away the tip bubbles a screen opened, as a player would:
//   close-tips   taps the close mark of the frontmost tip until none shows (a few frames apart)
class TipScriptActions {
 public:
  static void define();
};

}  // namespace qv
