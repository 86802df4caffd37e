#pragma once

namespace qv {

// Every layer's start-up registrations, in layer order: managers, providers, screens, push
// services and hooks. The client's main and the wiring test run the same list.
class ClientRegistrations {
 public:
  static void install();
};

}  // namespace qv
