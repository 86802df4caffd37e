#pragma once

namespace qv {

// Hero creation's pages: the race and character choice and the hero editor.
class HeroCreationRegistration {
 public:
  static void install();
};

}  // namespace qv
