#pragma once

#include <memory>
#include <vector>

namespace qv {

class ModalWindow;

// The modal stack: the modal windows from their first render to their destroy, in order of
// registration. The topmost one takes the back key. Class-wide; windows are held weakly.
class WindowManager {
 public:
  WindowManager() = delete;

  // Appends the window (a window already listed is not listed twice).
  static void add(const std::shared_ptr<ModalWindow>& window);
  // Removes the window's entry, if it is listed.
  static void remove(const ModalWindow& window);
  // True while at least one modal window is listed.
  static bool hasFcous();
  // The listed window with the highest zOrder above 0, the first listed among equals; null when
  // none.
  static std::shared_ptr<ModalWindow> topModalWindow();
  static std::vector<std::shared_ptr<ModalWindow>> windows();
  static void resetForTesting();
};

}  // namespace qv
