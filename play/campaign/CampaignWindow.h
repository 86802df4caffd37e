#pragma once

#include <functional>
#include <memory>

namespace qv {

class AlertWindow;
class Campaign;
class Hero;

// Announces a campaign the hero has just started (or, with completed, finished): its name and
// description under the campaign heading; OK goes on. A box for now, until the campaign window
// with its picture and rewards is drawn.
class CampaignWindow {
 public:
  struct Config {
    std::shared_ptr<Campaign> campaign;
    std::shared_ptr<Hero> hero;
    bool completed = false;
    std::function<void()> ok;
  };

  CampaignWindow() = delete;
  // The box shown; none without a campaign.
  static std::shared_ptr<AlertWindow> open(const Config& config);
};

}  // namespace qv
