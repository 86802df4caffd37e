#pragma once

namespace qv {

// Connects the play hub to the application: its pages, reached by name from the lobby.
class PlayRegistration {
 public:
  static void install();
};

}  // namespace qv
