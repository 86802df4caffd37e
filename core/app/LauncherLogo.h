#pragma once

#include <memory>

namespace qv {

class Sprite;

// The game's logo, drawn: a gold-rimmed crest with a crossed blade and the name beneath, sized to
// a height in pixels.
class LauncherLogo {
 public:
  static std::shared_ptr<Sprite> create(double height);
};

}  // namespace qv
