#pragma once

#include <memory>

namespace qv {

class ProgressWindow;

// One progress window shared by overlapping waits: start counts a wait and shows the window when
// none is shown; finish counts one as done and closes the window when none is left. A finish
// without its start never takes the count below zero, so it cannot close a later wait's window
// early. Callers pair the two around a remote call (finish in its completion).
class ProgressManager {
 public:
  ProgressManager() = delete;

  static std::shared_ptr<ProgressWindow> start();
  static void finish();
  static int count();
  static std::shared_ptr<ProgressWindow> window();
  static void resetForTesting();
};

}  // namespace qv
