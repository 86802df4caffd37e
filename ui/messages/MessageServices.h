#pragma once

namespace qv {

// Puts the message boxes and the progress window where the layers below look for screens: the
// server link's wait box, warnings and prompt (UiHooks), the start-up's warnings, update window
// and progress window (AppManager::startUpScreens), and the tool-tip registry (the application's
// ToolTipManager, fed by the toolkit's context). Run once at start-up, after the toolkit's context
// is installed.
class MessageServices {
 public:
  MessageServices() = delete;
  static void install();
};

}  // namespace qv
