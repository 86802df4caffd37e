#pragma once

#include <memory>

#include "hud/result/VictoryWindow.h"

namespace qv {

// The victory window on the defeat skin, heading and track.
class DefeatWindow : public VictoryWindow {
 public:
  static constexpr const char* kClassName = "DefeatWindow";
  static constexpr const char* kSkin = "DefeatWindow";

  static std::shared_ptr<DefeatWindow> create(const ResultWindowConfig& config);

 protected:
  DefeatWindow() = default;
};

}  // namespace qv
