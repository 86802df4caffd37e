#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime/LifetimeToken.h"

namespace qv {

class AlertWindow;

// The pause windows of a battle: one opens for each pause, by either player. OK on one resumes
// locally; the opponent's resume closes the latest. The battle goes on only once no pause window
// is left on screen, so closing one of two open windows keeps the clock stopped.
class PauseWindows {
 public:
  static constexpr const char* kText = "game_manager_game_pause_alert";

  struct Handlers {
    std::function<void()> ok;         // OK pressed on a window
    std::function<void()> allClosed;  // the last open window has closed
  };

  explicit PauseWindows(Handlers handlers);
  ~PauseWindows();

  void open();
  // Closes the latest window, if it is still open.
  void closeLatest();
  std::size_t openCount() const { return open_.size(); }
  std::shared_ptr<AlertWindow> latest() const { return latest_.lock(); }

 private:
  void closed(const std::shared_ptr<AlertWindow>& window);

  Handlers handlers_;
  std::vector<std::shared_ptr<AlertWindow>> open_;
  std::weak_ptr<AlertWindow> latest_;
  LifetimeToken lifetime_;
};

}  // namespace qv
