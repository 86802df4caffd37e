#pragma once

namespace qv {

// Registers the shell's sections and pages by name and the chat manager with the application
// object. Runs at start-up, before the first section is opened; running it again changes nothing.
class ShellRegistration {
 public:
  static void install();
};

}  // namespace qv
