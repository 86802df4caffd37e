#pragma once

namespace qv {

// Installs the result windows with the battle manager, the announcement hooks of the play
// service and the gift service.
class ResultRegistration {
 public:
  static void install();
};

}  // namespace qv
