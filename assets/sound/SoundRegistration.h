#pragma once

namespace qv {

// Gives the application object its sound library (the packaged build's) and its music player,
// both following the application's going to the background and back. Call before the start.
class SoundRegistration {
 public:
  static void install();
};

}  // namespace qv
