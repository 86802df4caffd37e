#pragma once

namespace qv {

// The advertising conversion tracker of desktop builds, counted after a new registration through
// the hosting page. This build is the phone build, which has no hosting page: it does nothing.
class Ad4Game {
 public:
  static void track(int /*userId*/) {}
};

}  // namespace qv
