#pragma once

namespace qv {

// Registers the card organizer's pages with the lobby.
class OrganizerRegistration {
 public:
  static void install();
};

}  // namespace qv
