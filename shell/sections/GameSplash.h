#pragma once

#include <memory>

#include "core/section/BaseSection.h"
#include "core/section/SectionNames.h"

namespace qv {

class SplashWindow;

// The splash section ("GameSplash") shown while a battle loads: the splash window over the
// handed-over background. Building it starts the loading; closing fades both out, and the
// background goes with this section, so the battle starts without one.
class GameSplash : public BaseSection {
 public:
  static constexpr const char* kName = SectionNames::kGameSplash;

  explicit GameSplash(const Config& config);

  void displaySection(Callback callback = {}, Args params = {}) override;
  void closeContent() override;
  void destroy() override;
  const std::shared_ptr<SplashWindow>& splash() const { return splash_; }

 private:
  std::shared_ptr<SplashWindow> splash_;
};

}  // namespace qv
