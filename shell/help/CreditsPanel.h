#pragma once

#include <memory>

#include "ui/content/LoadingPanel.h"

namespace qv {

class JsonRequest;

// The credits tab: fetches "/credits.json" from the game server when first laid out, with the
// busy mark meanwhile, then shows the credits scrolling; a failed fetch stops the busy mark.
class CreditsPanel : public LoadingPanel {
 public:
  static constexpr const char* kPath = "/credits.json";
  static std::shared_ptr<CreditsPanel> create(const Config& config = {});

  void start() override;

 protected:
  CreditsPanel() = default;
  void teardown() override;

 private:
  std::shared_ptr<JsonRequest> request_;
};

}  // namespace qv
