#pragma once

#include <memory>

namespace qv {

// What a full-stage window asks of the lobby section: to take its top and bottom bars away while
// the window covers the stage, and to bring them back. The lobby section implements it.
class MainBars {
 public:
  static constexpr const char* kLobbySection = "GamePage";

  virtual ~MainBars() = default;
  virtual void hideMainBars() = 0;
  virtual void showMainBars() = 0;

  // The current section when it is the lobby, else none.
  static std::weak_ptr<MainBars> ofCurrentLobby();
};

}  // namespace qv
