#pragma once

#include <memory>
#include <string>

#include "core/section/SectionNames.h"

namespace qv {

class CallbackManager;

// What a full-stage window asks of the lobby section: to take its top and bottom bars away while
// the window covers the stage, and to bring them back. The lobby section implements it.
class MainBars {
 public:
  static constexpr const char* kLobbySection = SectionNames::kGamePage;

  virtual ~MainBars() = default;
  virtual void hideMainBars() = 0;
  virtual void showMainBars() = 0;
  // The lower edge of the top bar, in UI units: what a bubble keeps clear of.
  virtual double topBarBottom() const { return 0; }

  // The current section when it is the lobby, else none.
  static std::weak_ptr<MainBars> ofCurrentLobby();
  // On the lobby, a window's "onOpen" hides the bars and its `showOn` callback brings them back
  // (bound after those already there). Returns the lobby, or none away from it.
  static std::weak_ptr<MainBars> coverWhileOpen(CallbackManager& window, const std::string& showOn);
};

}  // namespace qv
