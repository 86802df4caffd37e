#pragma once

namespace qv {

// Connects the hero screens to the application: the filling of hero avatar tiles.
class HeroesRegistration {
 public:
  static void install();
};

}  // namespace qv
