#pragma once

namespace qv {

// Connects the UI toolkit to the application: the toolkit's context over the application object,
// and the back key to the newest modal window.
class UiRegistration {
 public:
  static void install();
};

}  // namespace qv
