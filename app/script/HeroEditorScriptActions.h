#pragma once

namespace qv {

// The script action that opens the hero editor on one of the player's heroes, as the hero
// profile's avatar does for one's own hero (that page is not built yet):
//   open-hero-editor   the battle manager's hero, else the first of the hero list
class HeroEditorScriptActions {
 public:
  static void define();
};

}  // namespace qv
