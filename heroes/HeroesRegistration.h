#pragma once

namespace qv {

// Connects the hero screens to the application: the filling of hero avatar tiles and
// the hero selector the play and market pages stand beside.
class HeroesRegistration {
 public:
  static void install();
};

}  // namespace qv
